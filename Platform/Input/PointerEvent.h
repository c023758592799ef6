#pragma once

#include "Platform/Base/Ref.h"
#include "Platform/Scene/SceneObject.h"

namespace Tamberlis {

/// The record of one touch, from the press to the release. Points are in canvas units, y up.
struct PointerEvent : Shareable {
    Vector2 Position;
    Vector2 PressPosition;
    /// The way since the last notice.
    Vector2 Delta;
    /// How far the wheel asks the content to move.
    Vector2 Scroll;
    bool Dragging = false;
    /// A handler clears this to prevent the click.
    bool EligibleForClick = false;
    /// The front-most object under the pointer now.
    Handle<SceneObject> Hit;
    /// The objects that took the press and the drag.
    Handle<SceneObject> Pressed;
    Handle<SceneObject> Dragged;
};

/// A component with any of the interfaces below makes its object a target of the hit test. A notice goes to the
/// nearest object, from the one hit upwards, that handles it, and there to every enabled handler in order.
/// `Share(event)` gives a Ref to the event.
struct IPointerHandler {
    virtual ~IPointerHandler() = default;
};

/// Entering and leaving are told to the object hit and to all its ancestors.
struct IPointerEnterHandler : virtual IPointerHandler {
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};
struct IPointerExitHandler : virtual IPointerHandler {
    virtual void OnPointerExit(PointerEvent& event) = 0;
};
struct IPointerDownHandler : virtual IPointerHandler {
    virtual void OnPointerDown(PointerEvent& event) = 0;
};
/// Told to the object that took the press: at the release, or when another object takes the drag.
struct IPointerUpHandler : virtual IPointerHandler {
    virtual void OnPointerUp(PointerEvent& event) = 0;
};
struct IPointerClickHandler : virtual IPointerHandler {
    virtual void OnPointerClick(PointerEvent& event) = 0;
};
/// An object needs this one to be told of the other three steps of a drag.
struct IDragHandler : virtual IPointerHandler {
    virtual void OnDrag(PointerEvent& event) = 0;
    /// False leaves a drag along this axis to an ancestor, if one wants it.
    virtual bool WantsDrag(Axis) const { return true; }
};
struct IPotentialDragHandler : virtual IPointerHandler {
    virtual void OnPotentialDrag(PointerEvent& event) = 0;
};
struct IBeginDragHandler : virtual IPointerHandler {
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};
struct IEndDragHandler : virtual IPointerHandler {
    virtual void OnEndDrag(PointerEvent& event) = 0;
};
struct IDropHandler : virtual IPointerHandler {
    virtual void OnDrop(PointerEvent& event) = 0;
};
struct IWheelHandler : virtual IPointerHandler {
    /// A handler that sets Dragging has the turn of the wheel end as a drag does.
    virtual void OnWheel(PointerEvent& event) = 0;
};

} // namespace Tamberlis
