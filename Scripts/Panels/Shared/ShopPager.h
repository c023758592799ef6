#pragma once

#include "Platform/Tween/Tween.h"
#include "Scripts/Core/UIBind/PanelEvent.h"
#include "Scripts/Panels/Shared/ModelOf.h"
#include "Scripts/Panels/Shared/ShopDataSet.h"

namespace Tamberlis::Panels {

/// Keeps a shop's list and its dots on the same page, and turns the pages when the cat's tail is dragged.
class ShopPager {
public:
    static constexpr float TurnSeconds = 0.5f;

    explicit ShopPager(ModelOf<ShopDataSet> view) : view(std::move(view)) {}

    /// From 0.
    int Page() const { return curindex; }
    /// Has the next list that is generated start at its first page.
    void Rewind() { curindex = 0; }
    /// Takes charge of a list of so many items, and stays on the present page as far as that list reaches.
    void PageNumberListGenerate(ScrollView& list, int amount, int perPage);
    /// Lights the dot of the page that the list's paging component reports.
    void ScrollClampIndexChange(const PanelEvent& event) { PageNumberListReSet(event.Param.As<int>()); }
    /// Glides to the page of the lit dot.
    void ScrollAreaDragEnd();
    void StopGliding();

    // Drags of the tail; one to the right turns forward.
    void ScrollDragBegin(const PanelEvent& event);
    void ScrollDrag(const PanelEvent& event) { SwingTail(event); }
    void ScrollDragEnd(const PanelEvent& event);

    /// Explains the tail, if this is the account's first visit to a shop outside the tutorial.
    void OfferTailTip();
    void PressDown() { view->TailTipActive = view->presslistenActive = false; }

private:
    int LastPage() const;
    float PagePosition() const;
    void PageNumberListReSet(int index);
    /// Gives 1 for a swing to the right, -1 for one to the left, and 0 when the drag is too short for either.
    int SwingTail(const PanelEvent& event);

    ModelOf<ShopDataSet> view;
    Handle<ScrollView> area;
    int curindex = 0;
    Vector2 beginPos;
    Ref<Tween> nextPageAnim;
};

} // namespace Tamberlis::Panels
