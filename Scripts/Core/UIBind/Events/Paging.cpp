/*
 * Turns drags on a scroll view into page messages. OnRegister finds the grid, OnBeginDrag notes
 * the content's place and page, and OnEndDrag compares the new place with the old and sends the
 * neighbouring page's index if there is one. Sizes are measured along the page axis, in steps of
 * one cell plus its spacing.
 */
#include "Scripts/Core/UIBind/Events/Paging.h"

#include <algorithm>
#include <cmath>

#include "Platform/Base/Console.h"
#include "Platform/Base/Format.h"
#include "Platform/Widgets/ScrollView.h"

namespace Tamberlis::inline UIBind {
namespace {

/// A drag has to move the content further than this to turn the page.
constexpr float Threshold = 20;

} // namespace

void UIBindPaging::Describe(Fields& fields) {
    fields.Add("eventId", eventId).Add("pageConstrainCount", pageConstrainCount);
}

void UIBindPaging::OnRegister() {
    grid = GetComponent<ScrollView>()->Content()->GetComponent<Grid>();
    // A flexible grid has no fixed side to give a page axis; without a grid, both drag handlers
    // return at once.
    if (grid->Constraint() == GridConstraint::Flexible) grid = nullptr;
}

Axis UIBindPaging::PageAxis() const {
    return grid->Constraint() == GridConstraint::FixedRowCount ? Axis::Horizontal : Axis::Vertical;
}

float UIBindPaging::CellPitch() const {
    return Along(PageAxis(), grid->CellSize() + grid->Spacing());
}

int UIBindPaging::CellsAcross() const {
    // Rounding makes up for the gap missing after the last cell: with cells of 100 and gaps of 10,
    // a view of 320 gives 320 / 110, about 2.9, so 3. The minimum of 1 keeps PageCount from
    // dividing by zero.
    return std::max(1, RoundToInt(Along(PageAxis(), GetTransform().Size()) / CellPitch()));
}

int UIBindPaging::PageCount() const {
    return RoundToInt(grid->Measure(PageAxis()) / CellPitch()) / CellsAcross();
}

float UIBindPaging::Travelled() const {
    const Vector2 position = grid->GetTransform().AnchoredPosition();
    // The content moves left or up to show later pages, so x is negated and y is not.
    return PageAxis() == Axis::Horizontal ? -position.x : position.y;
}

void UIBindPaging::OnBeginDrag(PointerEvent&) {
    if (!grid) return;
    // The screen may have moved the content or rebuilt the list since the last drag.
    origin = Travelled();
    // The inner max keeps the upper bound at 0 when there are no pages.
    page = std::clamp(RoundToInt(origin / PageLength()), 0, std::max(0, PageCount() - 1));
}

void UIBindPaging::OnEndDrag(PointerEvent&) {
    if (!grid) return;
    const float moved = Travelled() - origin;
    if (std::abs(moved) <= Threshold) return;

    // Called before the range check, so it also runs for a drag past the first or last page.
    OnCounted(PageAxis(), PageCount());
    const int next = page + (moved > 0 ? 1 : -1);
    if (next < 0 || next >= PageCount()) return;
    const int index = PageAxis() == Axis::Horizontal ? next : -next;
    SendMessage(eventId, index);
    OnPageSent(index);
}

void UIBindGridScrollViewDragClamp::Describe(Fields& fields) {
    UIBindPaging::Describe(fields);
    fields.Add("endDragEventId", endDragEventId);
}

List<std::uint32_t> UIBindGridScrollViewDragClamp::EventIds() const {
    return {UIBindPaging::EventIds().front(), endDragEventId};
}

void UIBindScrollViewChang::OnCounted(Axis axis, int count) {
    Console::Log(Owner().Name() + (axis == Axis::Horizontal ? "   @@@当前有多少列数据" : "   @@@当前有多少行数据") +
                 ToText(count));
}

void UIBindScrollViewChang::OnPageSent(int index) {
    Console::Log(Owner().Name() + "   @@@发送页码" + ToText(index));
}

} // namespace Tamberlis::inline UIBind
