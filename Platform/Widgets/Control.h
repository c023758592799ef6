#pragma once

#include "Platform/Input/PointerEvent.h"
#include "Platform/Scene/Listeners.h"

namespace Tamberlis {

/// A widget that the user operates. It shows that it is pressed, and is pale while it cannot be used.
class Control : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { Change(interactable, value); }
    /// Whether it is active and interactable, and no group above it forbids its use.
    bool IsUsable() const;
    void SetPressLook(bool value) { pressLook = value; }
    bool IsPressed() const { return pressed; }

    void Describe(Fields& fields) override;
    void Adjust(Canvas& canvas) const override;
    void OnPointerDown(PointerEvent&) override { Change(pressed, IsUsable()); }
    void OnPointerUp(PointerEvent&) override { Change(pressed, false); }

protected:
    void OnDisable() override { pressed = false; }

    bool pressLook = true;

private:
    bool interactable = true;
    bool pressed = false;
};

} // namespace Tamberlis
