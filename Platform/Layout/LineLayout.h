#pragma once

#include "Platform/Scene/Component.h"

namespace Tamberlis {

/// Places the children one after another.
class LineLayout : public Component {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value);

    void Describe(Fields& fields) override;
    float Measure(Axis axis) override;
    bool PlacesChildren() const override { return true; }
    void Arrange(Axis axis) override;

protected:
    LineLayout(Axis direction, Alignment gravity) : direction(direction), gravity(gravity) {}

private:
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis direction;
    Alignment gravity;
    float spacing = 0;
    Insets padding;
    /// The last child comes first.
    bool reverse = false;
};

/// From left to right.
class Row : public LineLayout {
public:
    Row() : LineLayout(Axis::Horizontal, {{0, 0.5f}}) {}
};

/// From top to bottom.
class Column : public LineLayout {
public:
    Column() : LineLayout(Axis::Vertical, {{0.5f, 1}}) {}
};

} // namespace Tamberlis
