#pragma once

#include "Platform/Tween/Tween.h"
#include "Scripts/Core/UIBind/PanelEvent.h"
#include "Scripts/Panels/Shared/ModelOf.h"
#include "Scripts/Panels/ShopDecoration/ShopDecorationDataSet.h"

namespace Tamberlis::Panels {

/// The decoration shop's rooms, each with a grid of parts that is paged up and down.
class RoomsPage {
public:
    explicit RoomsPage(ModelOf<ShopDecorationDataSet> view) : view(std::move(view)) {}

    /// The grids stay on their pages.
    void ListBackgroundGenerate();
    /// Puts the grid of that card, if there is one, at its top.
    void ShowFirstParts(int cardIndex);

    // These act on the card that sent the event.
    void SettingBackground(const PanelEvent& event);
    void ScrollClampIndexChangeListParts(const PanelEvent& event) { listPartsIndex = event.Param.As<int>(); }
    void ScrollListPartsDragEnd(const PanelEvent& event);

private:
    ModelOf<ShopDecorationDataSet> view;
    /// 0 for the top page, and then -1, -2 and so on.
    int listPartsIndex = 0;
    Ref<Tween> nextListPartsPageAnim;
};

} // namespace Tamberlis::Panels
