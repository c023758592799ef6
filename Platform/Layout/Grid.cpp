/*
 * Lays children out in equal cells: Lines counts columns or rows, CellSide gives a cell's side,
 * and Measure and Arrange build on both. Lines reads the cell field and not CellSide, which calls
 * it, so the two do not recurse. Width must be settled first, since a grid with neither count set
 * fits its columns to it.
 */
#include "Platform/Layout/Grid.h"

#include <algorithm>

#include "Platform/Layout/Layout.h"
#include "Platform/Scene/Fields.h"

namespace Tamberlis {

Vector2 Grid::CellSize() const {
    return {CellSide(Axis::Horizontal), CellSide(Axis::Vertical)};
}

GridConstraint Grid::Constraint() const {
    if (columns > 0) return GridConstraint::FixedColumnCount;
    return rows > 0 ? GridConstraint::FixedRowCount : GridConstraint::Flexible;
}

void Grid::Describe(Fields& fields) {
    fields.Add("cell", cell).Add("spacing", spacing).Add("padding", padding).Add("gravity", gravity);
    fields.Add("columns", columns)
        .Add("rows", rows)
        .Add("flow", flow, {"across", "down"})
        .Add("centerLast", centerLast);
}

float Grid::Measure(Axis axis) {
    // There is one gap fewer than lines: 3 columns of 100 with gaps of 10 give 320. The floor
    // covers a grid without rows.
    return std::max(0.0f, Lines(axis) * (CellSide(axis) + Along(axis, spacing)) - Along(axis, spacing)) +
           padding.Sum(axis);
}

void Grid::Arrange(Axis axis) {
    const auto items = Layout::Items(Owner());
    const int run = std::max(1, Lines(flow));
    const float side = CellSide(axis);
    const float spare = Along(axis, GetTransform().Size()) - Measure(axis);
    // Gravity counts y upwards, while places count from the top.
    const float start = padding.Before(axis) + spare * (axis == Axis::Horizontal ? gravity.x : 1 - gravity.y);
    for (int index = 0; index < items.Count(); ++index) {
        const int line = axis == flow ? index % run : index / run;
        // With runs of 3 and 5 children, the last line has 1 vacant cell and moves by half a step.
        const int vacant = axis == flow && centerLast ? std::max(0, (index / run + 1) * run - items.Count()) : 0;
        items[index]->Place(axis, start + (line + vacant / 2.0f) * (side + Along(axis, spacing)), side);
    }
}

int Grid::Lines(Axis axis) const {
    if (const int fixed = axis == Axis::Horizontal ? columns : rows; fixed > 0) return fixed;
    int others = axis == Axis::Horizontal ? rows : columns;
    if (others <= 0) {
        // The 0.01 keeps a column that rounding would lose.
        const float fitting = (Room(Axis::Horizontal) + spacing.x + 0.01f) / std::max(1.0f, cell.x + spacing.x);
        others = static_cast<int>(std::clamp(fitting, 1.0f, 1e4f));
        if (axis == Axis::Horizontal) return others;
    }
    // Rounds up: 7 children in 3 columns take 3 rows.
    return (Layout::Items(Owner()).Count() + others - 1) / others;
}

float Grid::CellSide(Axis axis) const {
    if (Along(axis, cell) > 0) return Along(axis, cell);
    // A room of 320 with 3 lines and gaps of 10 gives 330 / 3 - 10 = 100.
    return (Room(axis) + Along(axis, spacing)) / std::max(1, Lines(axis)) - Along(axis, spacing);
}

float Grid::Room(Axis axis) const {
    return Along(axis, GetTransform().Size()) - padding.Sum(axis);
}

} // namespace Tamberlis
