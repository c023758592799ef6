/*
 * Follows one touch and turns it into calls on the handlers of scene objects. Press makes the
 * event and picks the objects for press, click and drag by walking up from the front-most hit;
 * Move tells exits and entries and may begin a drag; Release settles click or drop, ends the drag
 * and leaves all objects. They share a TouchState, whose Event is set while the pointer is down.
 * Handlers run inside these calls and may change that state, so each method holds its own Ref to
 * the event.
 */
#include "Platform/Input/Pointer.h"

#include <cmath>
#include <utility>

#include "Platform/Base/RunState.h"
#include "Platform/Input/Keyboard.h"
#include "Platform/Scene/Scene.h"

namespace Tamberlis {
namespace {

struct TouchState {
    /// None while the pointer is up.
    Ref<PointerEvent> Event;
    // Chosen at the press; while it is null, a release makes no click.
    Handle<SceneObject> ClickTarget;
    List<Handle<SceneObject>> Entered;
    bool Releasing = false;
};

TouchState& State() {
    return RunState<TouchState>();
}

bool IsTarget(const SceneObject& object) {
    const auto stops = [](const auto& component) { return component->Enabled() && component->StopsPointer(); };
    return object.GetTouch() == Touch::Always || std::ranges::any_of(object.Components(), stops) ||
           Pointer::Handles<IPointerHandler>(object);
}

// Children come before their parent, and the last child first, which puts the front-most target at
// the start of the list.
void CollectHits(SceneObject& object, Vector2 point, List<Handle<SceneObject>>& hits) {
    if (!object.ActiveSelf() || object.GetTouch() == Touch::Never) return;
    const auto toLocal = object.GetTransform().LocalToWorld().Flat().Inverse();
    // A transform without an inverse, such as one scaled to 0, has no local point, so the whole
    // branch is skipped.
    if (!toLocal) return;

    const Vector2 local = *toLocal * point;
    const bool clipped = std::ranges::any_of(object.Components(), [local](const auto& component) {
        const auto clip = component->Enabled() ? component->ChildClip() : std::nullopt;
        return clip && !clip->Contains(local);
    });
    // A clip shuts out the children only; the object itself is still tested below.
    for (int index = object.ChildCount() - 1; index >= 0 && !clipped; --index)
        CollectHits(object.Child(index), point, hits);
    if (Grown(object.GetTransform().GetRect(), object.Reach()).Contains(local) && IsTarget(object))
        hits.push_back(object);
}

template <class Handler>
SceneObject* Nearest(SceneObject* object) {
    while (object && !Pointer::Handles<Handler>(*object)) object = object->Parent();
    return object;
}

/// The nearest handler that wants this way of moving, or failing that the nearest of all.
template <class Handler>
SceneObject* NearestWanting(SceneObject* start, Vector2 way) {
    // A tie counts as vertical: (8, 3) is horizontal, (5, 5) vertical.
    const Axis axis = std::abs(way.x) > std::abs(way.y) ? Axis::Horizontal : Axis::Vertical;
    const auto wants = [axis](IDragHandler* handler) { return handler->WantsDrag(axis); };
    for (SceneObject* object = Nearest<Handler>(start); object; object = Nearest<Handler>(object->Parent())) {
        // An object without drag handlers passes, as the test of an empty list is true. This lets
        // a plain wheel handler be chosen.
        if (std::ranges::all_of(object->GetComponents<IDragHandler>(), wants)) return object;
    }
    return Nearest<Handler>(start);
}

Handle<SceneObject> FrontHit(Vector2 point) {
    const auto hits = Pointer::HitsAt(point);
    return hits.empty() ? nullptr : hits.front();
}

void Enter(SceneObject* hit, PointerEvent& event) {
    List<Handle<SceneObject>> now;
    for (; hit; hit = hit->Parent()) now.push_back(hit);
    // The new list is stored before anyone is told, so a handler that calls back in finds it
    // current. Going from child B to its sibling C tells B and C, but not their parent.
    const auto before = std::exchange(State().Entered, now);
    for (const auto& object : before) {
        if (!now.Contains(object)) Pointer::Deliver(object, &IPointerExitHandler::OnPointerExit, event);
    }
    for (const auto& object : now) {
        if (!before.Contains(object)) Pointer::Deliver(object, &IPointerEnterHandler::OnPointerEnter, event);
    }
}

void BeginDrag(PointerEvent& event) {
    // The search starts at the object picked by the press, so a drag can pass to an ancestor but
    // not to a descendant.
    event.Dragged = NearestWanting<IDragHandler>(event.Dragged.Get(), event.Position - event.PressPosition);
    event.Dragging = true;
    Pointer::Deliver(event.Dragged, &IBeginDragHandler::OnBeginDrag, event);
    if (event.Pressed == event.Dragged) return;
    event.EligibleForClick = false;
    // Pressed is cleared before the notice, so the release doesn't send a second OnPointerUp.
    Pointer::Deliver(std::exchange(event.Pressed, nullptr), &IPointerUpHandler::OnPointerUp, event);
}

void EndDrag(PointerEvent& event) {
    State().Releasing = true;
    if (event.Dragging) Pointer::Deliver(event.Dragged, &IEndDragHandler::OnEndDrag, event);
    State().Releasing = false;
    event.Dragging = false;
}

} // namespace

void Pointer::Press(Vector2 point) {
    // A touch still under way is ended first, so its objects get their closing notices.
    Cancel();
    const auto event = State().Event = New<PointerEvent>();
    event->Position = event->PressPosition = point;
    event->EligibleForClick = true;
    event->Hit = FrontHit(point);
    State().ClickTarget = Nearest<IPointerClickHandler>(event->Hit.Get());
    event->Pressed = Nearest<IPointerDownHandler>(event->Hit.Get());
    // Without a handler for the press, the click target takes it and still gets its OnPointerUp.
    if (!event->Pressed) event->Pressed = State().ClickTarget;
    event->Dragged = Nearest<IDragHandler>(event->Hit.Get());

    // The focus is dropped before OnPointerDown, so that a handler can take it there without
    // losing it again.
    if (const auto focus = Keyboard::Focus(); focus && &focus->Owner() != event->Pressed.Get())
        Keyboard::SetFocus(nullptr);
    Enter(event->Hit.Get(), *event);
    Deliver(event->Pressed, &IPointerDownHandler::OnPointerDown, *event);
    Deliver(event->Dragged, &IPotentialDragHandler::OnPotentialDrag, *event);
}

void Pointer::Move(Vector2 point) {
    const auto event = State().Event;
    if (!event || point == event->Position) return;
    event->Delta = point - event->Position;
    event->Position = point;
    event->Hit = FrontHit(point);
    Enter(event->Hit.Get(), *event);
    // The threshold is inclusive: from (0, 0) to (6, 8) is 10 and begins a drag. The same move
    // then also sends OnDrag, unless OnBeginDrag cleared Dragging.
    if (!event->Dragging && event->Dragged && (point - event->PressPosition).Length() >= DragThreshold)
        BeginDrag(*event);
    if (event->Dragging) Deliver(event->Dragged, &IDragHandler::OnDrag, *event);
}

void Pointer::Release() {
    // Taking the event out first makes IsDown false during the last notices, and a nested Release
    // does nothing.
    const auto event = std::exchange(State().Event, nullptr);
    if (!event) return;
    event->Hit = FrontHit(event->Position);
    const Handle<SceneObject> under = Nearest<IPointerClickHandler>(event->Hit.Get());
    Deliver(event->Pressed, &IPointerUpHandler::OnPointerUp, *event);
    // The click needs the same nearest click handler under the pointer as at the press. When it
    // happens, no drop is sent.
    if (event->EligibleForClick && under && under == State().ClickTarget) {
        Deliver(under, &IPointerClickHandler::OnPointerClick, *event);
    } else if (event->Dragging) {
        Deliver(Nearest<IDropHandler>(event->Hit.Get()), &IDropHandler::OnDrop, *event);
    }
    EndDrag(*event);
    Enter(nullptr, *event);
}

void Pointer::Cancel() {
    State().ClickTarget = nullptr;
    Release();
}

void Pointer::Wheel(Vector2 point, Vector2 scroll) {
    if (IsDown()) return;
    const auto event = New<PointerEvent>();
    event->Position = event->PressPosition = point;
    event->Scroll = scroll;
    event->Hit = FrontHit(point);
    event->Dragged = NearestWanting<IWheelHandler>(event->Hit.Get(), scroll);
    Deliver(event->Dragged, &IWheelHandler::OnWheel, *event);
    // This sends OnEndDrag only if the wheel's handler set Dragging.
    EndDrag(*event);
}

bool Pointer::IsDown() {
    return State().Event != nullptr;
}

bool Pointer::IsReleasing() {
    return State().Releasing;
}

List<Handle<SceneObject>> Pointer::HitsAt(Vector2 point) {
    // Hits are tested against rectangles, so the layout has to be up to date first.
    Scene::UpdateLayout();
    List<Handle<SceneObject>> hits;
    if (!Scene::CanvasRect.Contains(point)) return hits;
    for (int index = Scene::Roots().Count() - 1; index >= 0; --index) CollectHits(*Scene::Roots()[index], point, hits);
    return hits;
}

} // namespace Tamberlis
