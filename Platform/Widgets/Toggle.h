#pragma once

#include "Platform/Widgets/Control.h"

namespace Tamberlis {

/// On or off; a click changes it.
class Toggle : public Control, public IPointerClickHandler {
public:
    /// Also follows a differing write by code.
    Listeners<bool> ValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);

    void Describe(Fields& fields) override;
    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnAwake() override { ShowState(); }

private:
    void ShowState() const;

    bool isOn = false;
    Handle<SceneObject> whenOn;
    Handle<SceneObject> whenOff;
};

} // namespace Tamberlis
