/*
 * Shows the room cards and pages the grid of parts within them. Paging events store the page
 * reached, and the end of a drag glides there. The cards share one page index and one tween, so
 * ShowFirstParts sets the index back along with the grid.
 */
#include "Scripts/Panels/ShopDecoration/RoomsPage.h"

#include <algorithm>

#include "Platform/Tween/Tweens.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Core/UIBind/Events/Paging.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/Shared/ShopPager.h"
#include "Scripts/Panels/ShopDecoration/Cards.h"

namespace Tamberlis::Panels {

void RoomsPage::ListBackgroundGenerate() {
    ShowCards(view->ListBackground, RoomCards());
}

void RoomsPage::ShowFirstParts(int cardIndex) {
    listPartsIndex = 0;
    if (cardIndex < view->ListBackground->Count())
        view->ListBackground[cardIndex].ScrollListPartsRect->SetNormalizedPosition({0, 1});
}

void RoomsPage::SettingBackground(const PanelEvent& event) {
    PanelManager::Show(PanelId::DecorationPrompt, view->ListBackground[event.ArrayIndex].CustomData());
}

void RoomsPage::ScrollListPartsDragEnd(const PanelEvent& event) {
    const RoomCard& card = view->ListBackground[event.ArrayIndex];
    ScrollView& grid = *card.ScrollListPartsRect;
    const int pages = card.ListParts->Count() / grid.GetComponent<UIBindPaging>()->GetPageConstrain();
    // The index runs downwards from 0. With 27 cells and 9 to a page there are 3 pages, so index
    // -1 gives 1 - 1/2 = 0.5 and -2 gives 0, the bottom. The max keeps a single page from dividing
    // by zero.
    const float top = Clamp01(1 + static_cast<float>(listPartsIndex) / static_cast<float>(std::max(1, pages - 1)));

    // A glide that is still running would pull the same grid towards its old target.
    if (nextListPartsPageAnim) nextListPartsPageAnim->Kill();
    const auto position =
        Tweens::Property(grid, &ScrollView::VerticalNormalizedPosition, &ScrollView::SetVerticalNormalizedPosition);
    nextListPartsPageAnim = Tweens::To(position, top, ShopPager::TurnSeconds);
    nextListPartsPageAnim->SetId("ListParts");
}

} // namespace Tamberlis::Panels
