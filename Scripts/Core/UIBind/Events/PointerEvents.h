/*
 * Turns pointer notices on a widget into messages whose ids come from described fields. The drag,
 * drop, click and plain press nodes send at once and share the event as parameter; only the
 * flexible press keeps state between notices. There, down arms a timer, while up, exit and
 * disabling cancel it, and a click may complete a double click.
 */
#pragma once

#include <cstdint>

#include "Platform/Input/PointerEvent.h"
#include "Platform/Tasks/Cancellation.h"
#include "Scripts/Core/UIBind/BaseUIEvent.h"

// The event nodes that hear the pointer themselves. Their parameter is a Ref<PointerEvent>, unless said otherwise.
namespace Tamberlis::inline UIBind {

/// An id of 0 is off.
class UIEventDrag : public BaseUIEvent,
                    public IPotentialDragHandler,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler {
public:
    void Describe(Fields& fields) override;
    List<std::uint32_t> EventIds() const override {
        return {initializeEventId, beginDragEventId, dragEventId, endDragEventId};
    }

    // These four go through SendUnlessOff, since an id may be left at 0 to drop its kind of
    // notice.
    void OnPotentialDrag(PointerEvent& event) override { SendUnlessOff(initializeEventId, Share(event)); }
    void OnBeginDrag(PointerEvent& event) override { SendUnlessOff(beginDragEventId, Share(event)); }
    void OnDrag(PointerEvent& event) override { SendUnlessOff(dragEventId, Share(event)); }
    void OnEndDrag(PointerEvent& event) override { SendUnlessOff(endDragEventId, Share(event)); }
    bool WantsDrag(Axis axis) const override;

private:
    /// The direction in which a drag has to start; others are left to an enclosing scroll view.
    enum class Direction { Both, Horizontal, Vertical };

    std::uint32_t initializeEventId = 0, beginDragEventId = 0, dragEventId = 0, endDragEventId = 0;
    Direction direction = Direction::Both;
};

// Reports a pointer that enters or leaves the widget and a drop onto it, without checking whether
// a drag is under way.
class UIEventDrop : public BaseUIEvent, public IPointerEnterHandler, public IPointerExitHandler, public IDropHandler {
public:
    void Describe(Fields& fields) override;
    List<std::uint32_t> EventIds() const override { return {pointerEnterId, pointerExitId, dropId}; }

    void OnPointerEnter(PointerEvent& event) override { SendMessage(pointerEnterId, Share(event)); }
    void OnPointerExit(PointerEvent& event) override { SendMessage(pointerExitId, Share(event)); }
    void OnDrop(PointerEvent& event) override { SendMessage(dropId, Share(event)); }

private:
    std::uint32_t pointerEnterId = 0, pointerExitId = 0, dropId = 0;
};

/// A click that is not the end of a drag.
class UIEventPointerClick : public BaseUIEvent, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override { fields.Add("eventId", eventId); }
    List<std::uint32_t> EventIds() const override { return {eventId}; }

    void OnPointerClick(PointerEvent& event) override;

private:
    std::uint32_t eventId = 0;
};

// Sends down and up as they come; the flexible press calls both handlers and adds its own steps
// around them.
class UIEventPointerPress : public BaseUIEvent, public IPointerDownHandler, public IPointerUpHandler {
public:
    void Describe(Fields& fields) override;
    List<std::uint32_t> EventIds() const override { return {pointerDownEventId, pointerUpEventId}; }

    void OnPointerDown(PointerEvent& event) override { SendMessage(pointerDownEventId, Share(event)); }
    void OnPointerUp(PointerEvent& event) override { SendMessage(pointerUpEventId, Share(event)); }

protected:
    std::uint32_t pointerDownEventId = 0, pointerUpEventId = 0;
};

/// Also tells clicks, and without a parameter long presses and double clicks. No click follows a long press.
class UIEventPointerFlexiblePress : public UIEventPointerPress,
                                    public IPointerExitHandler,
                                    public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;
    // Replaces the base's list, so the two ids of the base have to be repeated here.
    List<std::uint32_t> EventIds() const override {
        return {pointerDownEventId, pointerUpEventId, pointerClickEventId, longPressEventId, doubleClickEventId};
    }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    // Stops a long press that is still waiting. One that has already fired keeps longPressed, so
    // the release still gives no click.
    void OnPointerExit(PointerEvent&) override { longPressTimer.Cancel(); }
    void OnPointerClick(PointerEvent& event) override;

private:
    // The waiting callback holds this, so a disabled node must not leave it running.
    void OnDisable() override { longPressTimer.Cancel(); }
    void OnLongPress();

    bool enableLongPress = false;
    float longPressDelayTime = 0.5f;
    bool enableDoubleClick = false;
    // Longest gap between the two clicks of a pair, the limit included, in the unit of
    // FrameLoop::Time().
    float doubleClickLimitTime = 1;
    std::uint32_t pointerClickEventId = 0, longPressEventId = 0, doubleClickEventId = 0;

    // Belongs to the latest press; OnPointerDown replaces it when long presses are on.
    CancellationSource longPressTimer;
    // True from the firing of the timer to the next release or press.
    bool longPressed = false;
    // Time of a first click that waits for its second; empty after a pair, a late click or a long
    // press.
    std::optional<double> lastClickTime;
};

} // namespace Tamberlis::inline UIBind
