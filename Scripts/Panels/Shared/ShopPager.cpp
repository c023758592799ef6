/*
 * Turns a shop's scroll area page by page and keeps the page dots in step. PageNumberListGenerate
 * must come first, as it sets the area that later glides move. A drag is measured from its begin
 * to its end; if long enough, it swings the cat's tail, changes the page and starts a glide there.
 */
#include "Scripts/Panels/Shared/ShopPager.h"

#include <algorithm>
#include <utility>

#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/Game/Services/SaveManager.h"
#include "Scripts/Panels/Shared/Tutorial.h"

namespace Tamberlis::Panels {
namespace {

constexpr float DRAG_SENSITIVE = Scene::CanvasRect.width * 0.05f;

Vector2 PositionOf(const PanelEvent& event) {
    return event.Param.As<Ref<PointerEvent>>()->Position;
}

} // namespace

int ShopPager::LastPage() const {
    // Stays 0 for an empty list, which keeps the clamp in PageNumberListReSet valid.
    return std::max(0, view->ListPageNumber->Count() - 1);
}

float ShopPager::PagePosition() const {
    // Maps pages to 0 to 1: of three pages, the second is at 0.5. The lower bound of 1 avoids
    // dividing by zero on a single page.
    return static_cast<float>(curindex) / static_cast<float>(std::max(1, LastPage()));
}

void ShopPager::PageNumberListGenerate(ScrollView& list, int amount, int perPage) {
    StopGliding();
    area = list;
    // Rounds up: 7 offers at 3 a page need (7 + 2) / 3 = 3 pages.
    view->ListPageNumber->Resize((amount + perPage - 1) / perPage);
    // Clamps the page again, in case the new list has fewer.
    PageNumberListReSet(curindex);
    area->SetHorizontalNormalizedPosition(PagePosition());
}

void ShopPager::PageNumberListReSet(int index) {
    curindex = std::clamp(index, 0, LastPage());
    for (int dot = 0; dot < view->ListPageNumber->Count(); ++dot)
        view->ListPageNumber[dot].ActivePageNumber = dot == curindex;
}

void ShopPager::ScrollAreaDragEnd() {
    // Ends the earlier glide, or two would move the same list.
    StopGliding();
    const auto position = Tweens::Property(*area, &ScrollView::HorizontalNormalizedPosition,
                                           &ScrollView::SetHorizontalNormalizedPosition);
    nextPageAnim = Tweens::To(position, PagePosition(), TurnSeconds);
}

void ShopPager::StopGliding() {
    if (const auto glide = std::exchange(nextPageAnim, nullptr)) glide->Kill();
}

void ShopPager::ScrollDragBegin(const PanelEvent& event) {
    beginPos = PositionOf(event);
}

int ShopPager::SwingTail(const PanelEvent& event) {
    const Vector2 way = PositionOf(event) - beginPos;
    if (way.Length() <= DRAG_SENSITIVE) return 0;
    (way.x > 0 ? view->CatTail->SetRight() : view->CatTail->SetLeft()).Forget();
    return way.x > 0 ? 1 : -1;
}

void ShopPager::ScrollDragEnd(const PanelEvent& event) {
    const int step = SwingTail(event);
    beginPos = {};
    if (step == 0) return;
    PageNumberListReSet(curindex + step);
    ScrollAreaDragEnd();
}

void ShopPager::OfferTailTip() {
    const bool isFirstVisit = !GameTags::GetTag(TagId::HasOpenItemShop) && !Tutorial::IsOn();
    // Set at once, so the tip appears on one visit only. During the tutorial the tag stays unset
    // and the tip waits for a later visit.
    if (isFirstVisit) GameTags::SetTag(TagId::HasOpenItemShop);
    view->TailTipActive = view->presslistenActive = isFirstVisit;
}

} // namespace Tamberlis::Panels
