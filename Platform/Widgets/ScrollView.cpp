/*
 * Scrolls by changing the content's anchored position. Drags, the wheel and the setters all go
 * through MoveBy, which drops movement on a locked axis, and Excess tells how far the content is
 * from its limits. While updates are on, OnUpdate measures the speed of a drag or lets Coast carry
 * on the fling and spring back. Once a frame, WatchAll settles the layout, wakes views whose
 * content is out of its limits and reports those that moved. Excess, MoveBy, Coast and Report need
 * a content, so their callers check for one first.
 */
#include "Platform/Widgets/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Platform/Base/RunState.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Layout/Layout.h"
#include "Platform/Scene/Fields.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tasks/FrameLoop.h"
#include "Platform/Widgets/Image.h"

namespace Tamberlis {
namespace {

/// The share of its speed that a fling keeps after one second.
constexpr float Friction = 0.1f;
// In units per second. A fling at 1000 falls below this after about 1.9 seconds, since 1000 *
// 0.1^1.92 is about 12.
constexpr float SlowestSpeed = 12;
/// Per second, for the way back from beyond an end.
constexpr float SpringRate = 14;
/// The share of the finger's way that the content follows beyond an end.
constexpr float Give = 0.4f;
/// A paged drag that is no longer than this turns no page.
constexpr float PageDrag = 20;
// Further wheel events within this time turn no page, so one long turn of the wheel does not race
// through several.
constexpr double PageTurnSeconds = 0.55;

struct Watched {
    bool Hooked = false;
    List<Handle<ScrollView>> Views;
};

/// The move that puts the content's ends at or beyond the view's; one that is shorter keeps to its pivot's side.
float ExcessOn(Axis axis, Rect view, Rect content, Vector2 pivot) {
    // For a view from 0 to 100 and content from 10 to 260, low is -10 and high -160, so the move
    // is -10. Content from 20 to 60 gives -20 and 40, and a pivot of 0.5 then picks 10, the
    // middle.
    const float low = Along(axis, view.Min() - content.Min());
    const float high = Along(axis, view.Max() - content.Max());
    const float move = high > low ? Lerp(low, high, Along(axis, pivot)) : std::clamp(0.0f, high, low);
    // Rounding errors must count as zero, or they would keep waking the view.
    return std::abs(move) < 0.01f ? 0 : move;
}

} // namespace

Handle<Transform> ScrollView::Content() const {
    if (content || Owner().ChildCount() == 0) return content;
    return Owner().Child(0).GetTransform();
}

Vector2 ScrollView::NormalizedPosition() const {
    if (!Content()) return {};
    const Rect view = GetTransform().GetRect();
    const Rect inner = RectOf(*Content());
    const Vector2 hidden = inner.Size() - view.Size();
    const Vector2 passed = view.Min() - inner.Min();
    // With 200 hidden and 150 of it below the view, y is 0.75. Content that has nothing to scroll
    // counts as being at the left and the top. Beyond an end the result leaves the range from 0 to
    // 1.
    return {hidden.x > 0.01f ? passed.x / hidden.x : 0, hidden.y > 0.01f ? passed.y / hidden.y : 1};
}

void ScrollView::SetNormalizedPosition(Vector2 value) {
    SetNormalized(Axis::Horizontal, value.x);
    SetNormalized(Axis::Vertical, value.y);
}

void ScrollView::SetNormalized(Axis axis, float value) {
    if (!Content() || !std::isfinite(value)) return;
    // The hidden length depends on current sizes, so the layout is brought up to date before it is
    // read.
    Owner().ActiveInHierarchy() ? Scene::UpdateLayout() : Layout::RebuildNow(Owner());
    const float hidden = Along(axis, RectOf(*Content()).Size() - GetTransform().Size());
    Vector2 move;
    // With 200 hidden, going from 0.75 to 1 moves the content by -50, which is down.
    if (hidden > 0) Along(axis, move) = (Along(axis, NormalizedPosition()) - Clamp01(value)) * hidden;
    Along(axis, velocity) = 0;
    MoveBy(move);
}

void ScrollView::Reveal(const Transform& target) {
    if (!Content()) return;
    const Rect view = GetTransform().GetRect();
    const Rect part = RectOf(target);
    const Vector2 low = view.Min() - part.Min();
    const Vector2 high = view.Max() - part.Max();
    StopMovement();
    // A part larger than the view cannot show both ends: the outer max favours its left end, the
    // outer min its top.
    MoveBy({std::max(low.x, std::min(0.0f, high.x)), std::min(high.y, std::max(0.0f, low.y))});
    MoveBy(Excess());
}

void ScrollView::Describe(Fields& fields) {
    fields.Add("content", content).Add("scroll", direction, {"vertical", "horizontal", "both", "none"});
    fields.Add("inertia", inertia).Add("elastic", elastic).Add("paged", paged);
}

std::optional<Rect> ScrollView::ChildClip() const {
    const auto* frame = Owner().FindComponent<Image>();
    return Grown(GetTransform().GetRect(), frame ? -frame->Outline() : 0);
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (!Content()) return;
    dragging = true;
    // Counting from the press rather than from here lets the content catch up with the way the
    // finger went before the drag began.
    dragOrigin = event.PressPosition;
    lastPosition = contentOrigin = Content()->AnchoredPosition();
    SetUpdating(true);
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!dragging || !Content()) return;
    const auto local = [this](Vector2 point) {
        return GetTransform().InverseTransformPoint(Vector3::From(point)).XY();
    };
    // The target is worked out from the start of the drag each time, so the pull below does not
    // add up from event to event.
    MoveBy(contentOrigin + local(event.Position) - local(dragOrigin) - Content()->AnchoredPosition());
    // A finger that takes the content 100 beyond an end is pulled back by 60, which leaves 40;
    // without elastic nothing is left.
    MoveBy(Excess() * (elastic ? 1 - Give : 1));
}

void ScrollView::OnEndDrag(PointerEvent&) {
    // An end without a beginning, or a second end, does nothing.
    if (!std::exchange(dragging, false) || !Content()) return;
    if (paged || !inertia) StopMovement();
    const Vector2 way = Content()->AnchoredPosition() - contentOrigin;
    if (paged && way.Length() <= PageDrag) MoveBy(-way);
    Report();
}

bool ScrollView::WantsDrag(Axis axis) const {
    return Along(axis, Allowed({1, 1})) != 0;
}

void ScrollView::OnWheel(PointerEvent& event) {
    // A plain wheel also moves a horizontal view. The sign turns because content shows its later
    // part by moving up, but sideways by moving left.
    const bool sideways = direction == Direction::Horizontal && event.Scroll.x == 0;
    const Vector2 move = Allowed(sideways ? Vector2{-event.Scroll.y, 0} : event.Scroll);
    if (!Content() || move == Vector2{}) return;
    StopMovement();
    if (!paged) {
        MoveBy(move);
        MoveBy(Excess());
    } else if (FrameLoop::Time(TimeKind::Real) >= nextPageTime) {
        nextPageTime = FrameLoop::Time(TimeKind::Real) + PageTurnSeconds;
        Pointer::Deliver(Owner(), &IBeginDragHandler::OnBeginDrag, event);
        // The step is 40 long, twice PageDrag, so that OnEndDrag does not take it back as too
        // short. The check above rules out a length of zero.
        MoveBy(move / move.Length() * PageDrag * 2);
        event.Dragging = true;
    }
}

void ScrollView::OnEnable() {
    Watched& watched = RunState<Watched>();
    if (!std::exchange(watched.Hooked, true)) FrameLoop::AddHook(FramePhase::LateUpdate, WatchAll);
    watched.Views.push_back(this);
    // Starting from the present position keeps enabling the view from being reported as a move.
    if (Content()) reportedPosition = Content()->AnchoredPosition();
}

void ScrollView::OnUpdate() {
    const float seconds = FrameLoop::DeltaTime(TimeKind::Real);
    if (!Content()) return SetUpdating(false);
    if (!dragging) return Coast(seconds);
    const Vector2 way = Content()->AnchoredPosition() - std::exchange(lastPosition, Content()->AnchoredPosition());
    // The newest frame weighs a third at 60 frames per second and all from 50 milliseconds on. A
    // finger that rests before it lets go thus loses its speed and flings little or nothing.
    if (seconds > 0) velocity = Lerp(velocity, way / seconds, Clamp01(seconds * 20));
}

void ScrollView::OnDisable() {
    RunState<Watched>().Views.Remove(this);
    dragging = false;
    StopMovement();
}

Rect ScrollView::RectOf(const Transform& inner) const {
    Affine toView;
    // Each parent's pose is multiplied on the left, up to but not including the view, so the
    // view's own place and scale do not matter.
    for (const SceneObject* level = &inner.Owner(); level && level != &Owner(); level = level->Parent()) {
        const Transform& step = level->GetTransform();
        toView = Matrix::Pose(step.LocalPosition(), step.LocalRotation(), step.LocalScale()).Flat() * toView;
    }
    return toView.Around(inner.GetRect());
}

Vector2 ScrollView::Excess() const {
    const Rect view = GetTransform().GetRect();
    const Rect inner = RectOf(*Content());
    const Vector2 pivot = Content()->Pivot();
    return Allowed({ExcessOn(Axis::Horizontal, view, inner, pivot), ExcessOn(Axis::Vertical, view, inner, pivot)});
}

Vector2 ScrollView::Allowed(Vector2 move) const {
    const auto goes = [this](Direction way) { return direction == way || direction == Direction::Both; };
    return {goes(Direction::Horizontal) ? move.x : 0, goes(Direction::Vertical) ? move.y : 0};
}

void ScrollView::MoveBy(Vector2 move) const {
    Content()->SetAnchoredPosition(Content()->AnchoredPosition() + Allowed(move));
}

void ScrollView::Coast(float seconds) {
    MoveBy(velocity * seconds);
    const Vector2 excess = Excess();
    // The share of the excess that stays after this frame: about 0.79 at 60 frames per second, so
    // 10 beyond becomes 7.9. Half a unit or less is closed at once.
    const float spring = elastic && excess.Length() > 0.5f ? std::exp(-SpringRate * seconds) : 0;
    MoveBy(excess * (1 - spring));
    // Within the limits friction goes by time, not by frames. Beyond them the speed falls faster
    // than the excess, and it ends at once where there is no spring.
    velocity = velocity * (excess == Vector2{} ? std::pow(Friction, seconds) : spring * spring);
    if (velocity.Length() < SlowestSpeed) StopMovement();
    SetUpdating(velocity != Vector2{} || spring > 0);
}

void ScrollView::WatchAll() {
    Scene::UpdateLayout();
    // The loop runs over a copy, since listeners called from Report may enable or disable views
    // and so change the list.
    for (const auto& view : List(RunState<Watched>().Views)) {
        if (view && view->Content()) view->Watch();
    }
}

void ScrollView::Watch() {
    // Code may have moved the content, or it may have shrunk.
    if (Excess() != Vector2{}) SetUpdating(true);
    if (Content()->AnchoredPosition() != reportedPosition) Report();
}

void ScrollView::Report() {
    // Set before the listeners run, so that a move made by one of them is noticed by the next
    // Watch.
    reportedPosition = Content()->AnchoredPosition();
    PositionChanged.Invoke(NormalizedPosition());
}

} // namespace Tamberlis
