/*
 * Reads the layout fields of the object nodes and applies bound values to the owner or its
 * component. Each Describe calls the base first, which adds bindDataName, the member that the node
 * is bound to. BindFunction then runs for the values that the cell delivers.
 */
#include "Scripts/Core/UIBind/Binds/ObjectBinds.h"

#include "Platform/Layout/Layout.h"

namespace Tamberlis::inline UIBind {

void UIBindSceneObjectActive::Describe(Fields& fields) {
    BaseUIBindData::Describe(fields);
    fields.Add("inverse", inverse);
}

void UIBindTabActive::Describe(Fields& fields) {
    BaseUIBindData::Describe(fields);
    fields.Add("tabIndex", tabIndex).Add("inverse", inverse);
}

void UIBindComponentEnabled::Describe(Fields& fields) {
    BaseUIBindData::Describe(fields);
    fields.Add("component", component).Add("inverse", inverse);
}

void UIBindRectWidth::BindFunction(Cell& cell, const float& width) {
    // A width of 200 on a size delta of {120, 30} gives {200, 30}.
    cell.Component->SetSizeDelta({width, cell.Component->SizeDelta().y});
}

void UIBindLocalPositionMoveY::BindFunction(Cell& cell, const float& distance) {
    cell.Component->SetLocalPosition(cell.Component->LocalPosition() + Vector3{0, distance, 0});
}

void UIBindScrollViewAnchoredPosition::BindFunction(Cell& cell, const Vector2& position) {
    // Stopped first, or leftover scrolling speed could carry the content away from the new
    // position.
    cell.Component->StopMovement();
    cell.Component->Content()->SetAnchoredPosition(position);
}

void UIBindRebuildLayout::BindFunction(Cell&, const bool& rebuild) {
    if (rebuild) Layout::RebuildNow(Owner());
}

void UIBindBackToOriginPosition::Describe(Fields& fields) {
    BaseUIBindData::Describe(fields);
    fields.Add("originOffset", originOffset);
}

void UIBindBackToOriginPosition::BindFunction(Cell& cell, const bool& back) {
    Transform& rect = *cell.Component;
    const Vector3 local = rect.LocalPosition();
    if (back) {
        // originOffset holds two heights, not a point: recorded at local y 40 and anchored y -10,
        // it is {40, -10}. The anchored y is set last and so has the final say.
        rect.SetLocalPosition({local.x, originOffset.x, local.z});
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, originOffset.y});
    } else {
        originOffset = {local.y, rect.AnchoredPosition().y};
    }
}

} // namespace Tamberlis::inline UIBind
