/*
 * Sets the target's size on one axis to the measured size of the source plus a padding. An axis
 * that is Unconstrained, or a missing target or source, leaves the size as it is.
 */
#include "Scripts/Core/Widgets/TargetContentSizeFitter.h"

#include <string_view>

#include "Platform/Layout/Layout.h"
#include "Platform/Scene/Fields.h"

namespace Tamberlis::inline UI {

void TargetContentSizeFitter::Describe(Fields& fields) {
    // In the order of FitMode.
    const List<std::string_view> modes{"Unconstrained", "MinSize", "PreferredSize"};
    fields.Add("m_HorizontalFit", horizontalFit, modes).Add("m_HorizontalPadding", horizontalPadding);
    fields.Add("m_VerticalFit", verticalFit, modes).Add("m_VerticalPadding", verticalPadding);
    fields.Add("m_TargetRect", target).Add("m_SourceRect", source);
}

void TargetContentSizeFitter::Arrange(Axis axis) {
    const bool across = axis == Axis::Horizontal;
    const FitMode mode = across ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained || !target || !source) return;
    const auto measure = mode == FitMode::MinSize ? Layout::MinSize : Layout::PreferredSize;
    // The padding is added once, not for each side: a measured 120 with padding 16 gives 136.
    target->SetSize(axis, measure(source->Owner(), axis) + (across ? horizontalPadding : verticalPadding));
}

} // namespace Tamberlis::inline UI
