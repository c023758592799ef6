/*
 * Turns taps, typing and drags into pointer and keyboard input, and advances time frame by frame.
 * Whatever takes time ends in Frame, which sets the manual clock and then runs the frame loop.
 * Screen points are mirrored with Flipped just before they reach Pointer. Tap and Hold choose a
 * control with Find and pass it to Touch, which listens for the panel's event while it presses and
 * releases.
 */
#include "Tools/Drive/Finger.h"

#include <algorithm>
#include <cmath>

#include "Platform/Base/Format.h"
#include "Platform/Input/Keyboard.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tasks/FrameLoop.h"
#include "Platform/Widgets/Inspection.h"

namespace Tamberlis::Drive {

Finger::Finger(DateTime utc) : clock(New<ManualClock>(utc)), start(utc) {
    Clock::Use(clock);
}

void Finger::Frame() {
    // Counts from start instead of adding frame to frame, so rounding does not build up: 60 frames
    // make 60 * TicksPerSecond / 60, exactly a second.
    clock->Set(start + TimeSpan{++frames * TimeSpan::TicksPerSecond / 60});
    FrameLoop::RunFor(FrameLoop::FrameSeconds);
}

void Finger::Wait(double seconds) {
    for (auto left = std::llround(seconds / FrameLoop::FrameSeconds); left > 0; --left) Frame();
}

void Finger::Sleep(TimeSpan span) {
    // Moving start shifts the time of this frame and of all later ones alike.
    start = start + span;
    Frame();
}

ShownControl Finger::Find(int panel, PanelEventKey event, std::optional<int> index) {
    auto controls = ShownControls();
    std::erase_if(controls, [&](const ShownControl& control) {
        return control.Panel != panel || control.Event != event.Value || (index && control.Index != index);
    });
    if (controls.empty()) throw Failure(Format("Screen {0} shows no control for event {1}.", panel, event.Value));
    // Prefers a match that can be touched now. Otherwise the first is scrolled into view, and the
    // layout updated so that its Point is that of the new place.
    if (const auto free = std::ranges::find_if(controls, &ShownControl::IsReachable); free != controls.end())
        return *free;
    Inspection::ScrollIntoView(controls.front().Node->Owner());
    Scene::UpdateLayout();
    return controls.front();
}

bool Finger::Tap(int panel, PanelEventKey event, std::optional<int> index) {
    return Touch(Find(panel, event, index), 0);
}

bool Finger::Hold(int panel, PanelEventKey event, std::optional<int> index) {
    return Touch(Find(panel, event, index), 1);
}

bool Finger::Touch(const ShownControl& control, double seconds) {
    bool sent = false;
    const Delegate<void(const PanelEvent&)> watch = [&](const PanelEvent& event) {
        sent |= event.EventId == control.Event && event.ArrayIndex == control.Index.value_or(event.ArrayIndex);
    };
    const Handle<BasePanel> receiver = control.Node->Owner().FindInParents<BasePanel>();
    receiver->PanelEventArrived.Add(watch);
    Press(control.Point());
    Wait(seconds);
    Release();
    // The touch may have closed the panel, so the handle is tested again. The watch must go,
    // because it refers to the local sent.
    if (receiver) receiver->PanelEventArrived.Remove(watch);
    return sent;
}

void Finger::Type(int panel, const std::string& field, const std::string& text) {
    const Handle<SceneObject> object = FindField(panel, field);
    Inspection::ScrollIntoView(*object);
    Scene::UpdateLayout();
    // Flipped here because TapAt takes screen points, and flipped back in Press.
    TapAt(Flipped(Inspection::ReachablePoint(*object).value_or(object->GetTransform().WorldRect().Center())));
    if (!Keyboard::Focus() || &Keyboard::Focus()->Owner() != object.Get())
        throw Failure("The field did not take the tap.");

    Keyboard::Press(Key::SelectAll);
    if (text.empty())
        Keyboard::Press(Key::Delete);
    else
        Keyboard::Commit(text);
    Keyboard::SetFocus(nullptr);
    Frame();
}

void Finger::TapText(const std::string& text) {
    const auto texts = ShownTexts();
    const auto found =
        std::find_if(texts.rbegin(), texts.rend(), [&](const auto& shown) { return shown.Text == text; });
    if (found == texts.rend()) throw Failure("No text reads " + text);
    TapAt(found->Point);
}

void Finger::Press(Vector2 point) {
    Pointer::Press(Flipped(point));
    Frame();
}

void Finger::Move(Vector2 point) {
    Pointer::Move(Flipped(point));
    Frame();
}

void Finger::Release() {
    Pointer::Release();
    Frame();
}

void Finger::TapAt(Vector2 point) {
    Press(point);
    Release();
}

void Finger::Drag(Vector2 from, Vector2 to, double seconds) {
    // 0.3 s makes 18 moves of a frame each. The last has step equal to steps, so the finger is at
    // the end point before the release.
    const int steps = std::max(2, RoundToInt(seconds / FrameLoop::FrameSeconds));
    Press(from);
    for (int step = 1; step <= steps; ++step)
        Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Release();
}

} // namespace Tamberlis::Drive
