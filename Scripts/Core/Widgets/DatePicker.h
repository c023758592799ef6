#pragma once

#include "Platform/Base/DateTime.h"
#include "Platform/Input/PointerEvent.h"
#include "Platform/Scene/Listeners.h"

namespace Tamberlis::inline UI {

enum class DateType { Year, Month, Day, Hour, Minute, Second };

class DatePickerGroup;

/// One wheel of a date picker. Its entries stand still; dragging changes their texts.
class DatePicker : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    /// After each step.
    Listeners<> OnDateUpdate;

    /// Makes the entries.
    void Init(DatePickerGroup& group);
    void RefreshEntries() const;

    void Describe(Fields& fields) override;
    void OnBeginDrag(PointerEvent& event) override { oldDragPos = event.Position; }
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent&) override { itemParent->SetLocalPosition({}); }

protected:
    void OnAwake() override;

private:
    /// The selected date, so many of this wheel's units later.
    DateTime Stepped(int steps) const;

    DateType dateType = DateType::Year;
    int itemNum = 5;
    Handle<SceneObject> itemObj;
    Handle<Transform> itemParent;

    Handle<DatePickerGroup> myGroup;
    float updateLength = 0;
    Vector2 oldDragPos;
};

/// The wheels that together pick a date and time. It starts from the present whenever it is shown.
class DatePickerGroup : public Component {
public:
    /// After each step of a wheel.
    Listeners<> OnDateUpdate;
    DateTime SelectDate;

    /// What was last selected in any group.
    static DateTime& SelectTime();
    /// From 1945 to the first moment of 2100.
    static bool Allows(DateTime date);

    void Describe(Fields& fields) override;

protected:
    void OnAwake() override;
    void OnEnable() override;

private:
    void OnWheelStepped();
    void Publish() const;

    List<Handle<DatePicker>> datePickerList;
};

} // namespace Tamberlis::inline UI
