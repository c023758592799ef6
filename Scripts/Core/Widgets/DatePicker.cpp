/*
 * Drives a set of wheels that share the one date held by their group. A drag writes the stepped
 * date into the group and raises the wheel's event; the group then stores the date as the last
 * selection, redraws its wheels and raises its own event. The whole set is redrawn because a step
 * of one wheel can change the others, as when a minute step passes the hour. Init must run before
 * a wheel is refreshed or dragged, as it sets the group they read.
 */
#include "Scripts/Core/Widgets/DatePicker.h"

#include <cmath>
#include <string>

#include "Platform/Base/Clock.h"
#include "Platform/Base/RunState.h"
#include "Platform/Scene/Fields.h"
#include "Platform/Widgets/Label.h"
#include "Scripts/Core/Extensions/GraphicEx.h"

namespace Tamberlis::inline UI {
namespace {

constexpr float OuterEntryOpacity = 0.588f;

struct LastSelection {
    DateTime Time;
};

int PartOf(DateTime date, DateType type) {
    // Indexed by the value of DateType, so the parts must keep the order of that enum.
    const List<int> parts{date.Year(), date.Month(), date.Day(), date.Hour(), date.Minute(), date.Second()};
    return parts[static_cast<int>(type)];
}

} // namespace

void DatePicker::Init(DatePickerGroup& group) {
    myGroup = group;
    for (int index = 0; index < itemNum; ++index) {
        SceneObject& entry = itemObj->Clone(&itemParent->Owner());
        // The template is switched off in OnAwake, so a clone may start inactive.
        entry.SetActive(true);
        entry.GetTransform().SetLocalScale({1, 1, 1});
        entry.GetTransform().SetLocalEulerAngles({});
        if (index != itemNum / 2) GraphicEx::SetOpacity(*entry.GetComponent<Label>(), OuterEntryOpacity);
    }
    RefreshEntries();
}

void DatePicker::RefreshEntries() const {
    for (int index = 0; index < itemNum; ++index) {
        // With itemNum 5 the offsets run from -2 to 2, and entry 2 shows the selected date itself.
        // Dates out of range leave their entry blank. The clones must be the first children of
        // itemParent, in the order they were made.
        const DateTime date = Stepped(index - itemNum / 2);
        const std::string text = DatePickerGroup::Allows(date) ? std::to_string(PartOf(date, dateType)) : "";
        itemParent->Owner().Child(index).GetComponent<Label>()->SetText(text);
    }
}

void DatePicker::Describe(Fields& fields) {
    fields.Add("_dateType", dateType, {"_year", "_month", "_day", "_hour", "_minute", "_second"});
    fields.Add("_itemNum", itemNum).Add("_itemObj", itemObj).Add("_itemParent", itemParent);
}

void DatePicker::OnDrag(PointerEvent& event) {
    const float way = event.Position.y - oldDragPos.y;
    // One event makes at most one step. With an entry height of 40, a move of 100 steps once, and
    // the other 60 are dropped because oldDragPos jumps to the pointer.
    if (std::abs(way) < updateLength) return;
    const DateTime candidate = Stepped(way > 0 ? 1 : -1);
    // A refused step leaves oldDragPos alone, so the way is still measured from the last accepted
    // step.
    if (!DatePickerGroup::Allows(candidate)) return;
    myGroup->SelectDate = candidate;
    oldDragPos = event.Position;
    OnDateUpdate.Invoke();
}

void DatePicker::OnAwake() {
    itemObj->SetActive(false);
    updateLength = itemObj->GetTransform().SizeDelta().y;
}

DateTime DatePicker::Stepped(int steps) const {
    const DateTime date = myGroup->SelectDate;
    switch (dateType) {
        case DateType::Year: return date.AddYears(steps);
        case DateType::Month: return date.AddMonths(steps);
        case DateType::Day: return date.AddDays(steps);
        case DateType::Hour: return date.AddHours(steps);
        case DateType::Minute: return date.AddMinutes(steps);
        default: return date.AddSeconds(steps);
    }
}

DateTime& DatePickerGroup::SelectTime() {
    return RunState<LastSelection>().Time;
}

bool DatePickerGroup::Allows(DateTime date) {
    return date >= DateTime(1945, 1, 1) && date <= DateTime(2100, 1, 1);
}

void DatePickerGroup::Describe(Fields& fields) {
    fields.Add("_datePickerList", datePickerList);
}

void DatePickerGroup::OnAwake() {
    // Set before the loop, because Init draws each wheel from SelectDate.
    SelectTime() = SelectDate = Clock::Now();
    for (const auto& wheel : datePickerList) {
        wheel->Init(*this);
        wheel->OnDateUpdate.Add({this, &DatePickerGroup::OnWheelStepped});
    }
}

void DatePickerGroup::OnEnable() {
    SelectDate = Clock::Now();
    // Redraws without raising OnDateUpdate, so the group's listeners hear of wheel steps only.
    Publish();
}

void DatePickerGroup::OnWheelStepped() {
    // Comes before the event, so listeners find SelectTime and the wheels up to date.
    Publish();
    OnDateUpdate.Invoke();
}

void DatePickerGroup::Publish() const {
    SelectTime() = SelectDate;
    for (const auto& wheel : datePickerList) wheel->RefreshEntries();
}

} // namespace Tamberlis::inline UI
