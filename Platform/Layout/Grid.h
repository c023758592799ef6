#pragma once

#include "Platform/Scene/Component.h"

namespace Tamberlis {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Places the children in cells of one size, from the top left.
class Grid : public Component {
public:
    /// A side that the layout leaves 0 shares out the grid's own size.
    Vector2 CellSize() const;
    Vector2 Spacing() const { return spacing; }
    GridConstraint Constraint() const;

    void Describe(Fields& fields) override;
    float Measure(Axis axis) override;
    bool PlacesChildren() const override { return true; }
    void Arrange(Axis axis) override;

private:
    /// The number of columns or of rows.
    int Lines(Axis axis) const;
    float CellSide(Axis axis) const;
    float Room(Axis axis) const;

    Vector2 cell;
    Vector2 spacing;
    Insets padding;
    int columns = 0;
    int rows = 0;
    /// The direction in which one child follows another.
    Axis flow = Axis::Horizontal;
    /// A last line that is not full stands in the middle.
    bool centerLast = false;
    Alignment gravity{{0, 1}};
};

} // namespace Tamberlis
