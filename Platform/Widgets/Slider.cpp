/*
 * Turns the pointer's place along the rectangle into a value between min and max. Presses, drags
 * and code all pass through SetValue, which updates bar and knob before it tells the listeners.
 */
#include "Platform/Widgets/Slider.h"

#include <algorithm>
#include <utility>

#include "Platform/Scene/Fields.h"

namespace Tamberlis {

void Slider::SetValue(float newValue) {
    newValue = std::max(min, std::min(newValue, max));
    // Stopping at an unchanged value lets a listener write the same value back without a loop.
    if (std::exchange(value, newValue) == newValue) return;
    ShowValue();
    ValueChanged.Invoke(value);
}

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("value", value).Add("min", min).Add("max", max).Add("bar", bar).Add("knob", knob);
}

void Slider::OnDrag(PointerEvent& event) {
    const Rect rect = GetTransform().GetRect();
    if (!IsUsable() || rect.IsEmpty()) return;
    const float x = GetTransform().InverseTransformPoint(Vector3::From(event.Position)).x;
    // Places outside the rectangle are limited by SetValue.
    SetValue(Lerp(min, max, (x - rect.x) / rect.width));
}

void Slider::ShowValue() const {
    const float share = max > min ? (value - min) / (max - min) : 0;
    if (bar) bar->SetFillAmount(share);
    if (knob) knob->SetAnchors({share, 0.5f}, {share, 0.5f});
}

} // namespace Tamberlis
