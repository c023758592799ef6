/*
 * Keeps a fit mode and a padding for each axis, with the rectangle to size and the one to measure.
 * The setters share one path, which asks for a new layout only when a value changes; Arrange then
 * applies the settings axis by axis.
 */
#pragma once

#include <utility>

#include "Platform/Scene/Transform.h"

namespace Tamberlis::inline UI {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Sizes one rectangle by the content of another.
class TargetContentSizeFitter : public Component {
public:
    FitMode HorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode value) { Set(horizontalFit, value); }
    FitMode VerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode value) { Set(verticalFit, value); }
    int HorizontalPadding() const { return horizontalPadding; }
    void SetHorizontalPadding(int value) { Set(horizontalPadding, value); }
    int VerticalPadding() const { return verticalPadding; }
    void SetVerticalPadding(int value) { Set(verticalPadding, value); }

    void Describe(Fields& fields) override;
    void Arrange(Axis axis) override;

private:
    template <class T>
    void Set(T& setting, T value) {
        // The new value is stored before Relayout is called. Setting a padding of 8 over 8 asks
        // for nothing.
        if (std::exchange(setting, value) != value) Relayout();
    }

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    int horizontalPadding = 0;
    int verticalPadding = 0;
    // While either handle is empty, Arrange does nothing.
    Handle<Transform> target;
    Handle<Transform> source;
};

} // namespace Tamberlis::inline UI
