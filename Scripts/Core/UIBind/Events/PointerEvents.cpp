/*
 * Sends pointer notices on as messages and, for the flexible press, works out long presses and
 * double clicks from their timing. Down starts a timer; the later steps share longPressTimer,
 * longPressed and lastClickTime. Up has to come before click, since it is up that makes the event
 * ineligible for a click after a long press.
 */
#include "Scripts/Core/UIBind/Events/PointerEvents.h"

#include <utility>

#include "Platform/Tasks/Waits.h"

namespace Tamberlis::inline UIBind {

void UIEventDrag::Describe(Fields& fields) {
    fields.Add("initializeEventId", initializeEventId).Add("beginDragEventId", beginDragEventId);
    fields.Add("dragEventId", dragEventId).Add("endDragEventId", endDragEventId);
    fields.Add("direction", direction, {"both", "horizontal", "vertical"});
}

bool UIEventDrag::WantsDrag(Axis axis) const {
    // Compares with the opposite of the asked axis, so Both suits either. With Horizontal set, a
    // horizontal axis gives Horizontal != Vertical, true; a vertical one gives Horizontal !=
    // Horizontal, false.
    return direction != (axis == Axis::Horizontal ? Direction::Vertical : Direction::Horizontal);
}

void UIEventDrop::Describe(Fields& fields) {
    fields.Add("pointerEnterId", pointerEnterId).Add("pointerExitId", pointerExitId).Add("dropId", dropId);
}

void UIEventPointerClick::OnPointerClick(PointerEvent& event) {
    if (!event.Dragging) SendMessage(eventId, Share(event));
}

void UIEventPointerPress::Describe(Fields& fields) {
    fields.Add("pointerDownEventId", pointerDownEventId).Add("pointerUpEventId", pointerUpEventId);
}

void UIEventPointerFlexiblePress::Describe(Fields& fields) {
    UIEventPointerPress::Describe(fields);
    fields.Add("enableLongPress", enableLongPress).Add("longPressDelayTime", longPressDelayTime);
    fields.Add("enableDoubleClick", enableDoubleClick).Add("doubleClickLimitTime", doubleClickLimitTime);
    fields.Add("pointerClickEventId", pointerClickEventId).Add("longPressEventId", longPressEventId);
    fields.Add("doubleClickEventId", doubleClickEventId);
}

void UIEventPointerFlexiblePress::OnPointerDown(PointerEvent& event) {
    longPressed = false;
    UIEventPointerPress::OnPointerDown(event);
    if (!enableLongPress) return;
    // Cancels the former press's source and puts a fresh one in its place, as the new timer needs
    // a token that is not yet cancelled.
    std::exchange(longPressTimer, {}).Cancel();
    InvokeAfter(*this, longPressDelayTime, [this] { OnLongPress(); }, longPressTimer.Token());
}

void UIEventPointerFlexiblePress::OnLongPress() {
    longPressed = true;
    // A click from before the long press must not pair with one after it.
    lastClickTime.reset();
    SendMessage(longPressEventId);
}

void UIEventPointerFlexiblePress::OnPointerUp(PointerEvent& event) {
    UIEventPointerPress::OnPointerUp(event);
    longPressTimer.Cancel();
    if (std::exchange(longPressed, false)) event.EligibleForClick = false;
}

void UIEventPointerFlexiblePress::OnPointerClick(PointerEvent& event) {
    SendMessage(pointerClickEventId, Share(event));
    if (!enableDoubleClick) return;
    // A second click that comes too late only clears the record; the third starts anew.
    const auto first = std::exchange(lastClickTime, std::nullopt);
    // With a limit of 1, clicks at 10.0 and 10.8 add a double click after the second click's
    // message; at 10.0 and 11.5 they do not.
    if (!first)
        lastClickTime = FrameLoop::Time();
    else if (FrameLoop::Time() - *first <= doubleClickLimitTime)
        SendMessage(doubleClickEventId);
}

} // namespace Tamberlis::inline UIBind
