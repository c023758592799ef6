#pragma once

#include "Platform/Widgets/Control.h"
#include "Platform/Widgets/Image.h"

namespace Tamberlis {

/// A value that is dragged from left to right.
class Slider : public Control, public IDragHandler {
public:
    Slider() { pressLook = false; }

    /// Also follows a differing write by code.
    Listeners<float> ValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);

    void Describe(Fields& fields) override;
    void OnPointerDown(PointerEvent& event) override { OnDrag(event); }
    void OnDrag(PointerEvent& event) override;

protected:
    void OnAwake() override { ShowValue(); }

private:
    void ShowValue() const;

    float value = 0;
    float min = 0;
    float max = 1;
    Handle<Image> bar;
    Handle<Transform> knob;
};

} // namespace Tamberlis
