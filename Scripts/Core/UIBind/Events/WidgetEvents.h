#pragma once

#include <cstdint>
#include <string>

#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Dropdown.h"
#include "Platform/Widgets/TextField.h"
#include "Platform/Widgets/Toggle.h"
#include "Scripts/Core/UIBind/BaseUIEvent.h"
#include "Scripts/Core/UIBind/ParamVariant.h"

// The event nodes that listen to the widget on their own object.
namespace Tamberlis::inline UIBind {

/// Sends eventId, with what the notice carries, at every notice of one kind.
template <class Widget, auto Notice, class... Value>
class UIEventNotice : public BaseUIEventWithRegister {
public:
    void Describe(Fields& fields) override { fields.Add("eventId", eventId); }
    List<std::uint32_t> EventIds() const override { return {eventId}; }

    std::uint32_t eventId = 0;

protected:
    virtual void OnNotice(Value... value) { SendMessage(eventId, Object(value...)); }

private:
    void OnRegister() override { ((*GetComponent<Widget>()).*Notice).Add({this, &UIEventNotice::OnNotice}); }
    void OnUnregister() override { ((*GetComponent<Widget>()).*Notice).Remove({this, &UIEventNotice::OnNotice}); }
};

class UIEventButtonClick : public UIEventNotice<Button, &Button::Clicked> {};
class UIEventDropDownChange : public UIEventNotice<Dropdown, &Dropdown::ValueChanged, int> {};
class UIEventToggleChange : public UIEventNotice<Toggle, &Toggle::ValueChanged, bool> {};

class UIEventButtonClickWithParam : public UIEventNotice<Button, &Button::Clicked> {
    void Describe(Fields& fields) override;
    void OnNotice() override { SendMessage(eventId, param.ToObject()); }

    ParamVariant param;
};

/// An id of 0 is off.
class UIEventTextInputChange : public BaseUIEventWithRegister {
public:
    void Describe(Fields& fields) override;
    List<std::uint32_t> EventIds() const override { return {clickId, eventId, EndEventId}; }

    /// The editing begins.
    std::uint32_t clickId = 0;
    /// The text changes; sent with the text.
    std::uint32_t eventId = 0;
    /// The editing ends; sent with the text.
    std::uint32_t EndEventId = 0;

private:
    void OnRegister() override;
    void OnUnregister() override;
    void OnSelect() { SendUnlessOff(clickId); }
    void OnChange(const std::string& text) { SendUnlessOff(eventId, text); }
    void OnEndEdit(const std::string& text) { SendUnlessOff(EndEventId, text); }
};

} // namespace Tamberlis::inline UIBind
