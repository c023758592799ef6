/*
 * Keeps an on-or-off state and shows it by activating one of two optional objects.
 */
#include "Platform/Widgets/Toggle.h"

#include <utility>

#include "Platform/Scene/Fields.h"

namespace Tamberlis {

void Toggle::SetIsOn(bool value) {
    // Writing the present value ends here, so listeners hear of real changes only, and after the
    // objects have switched.
    if (std::exchange(isOn, value) == value) return;
    ShowState();
    ValueChanged.Invoke(value);
}

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("isOn", isOn).Add("whenOn", whenOn).Add("whenOff", whenOff);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (IsUsable()) SetIsOn(!isOn);
}

void Toggle::ShowState() const {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

} // namespace Tamberlis
