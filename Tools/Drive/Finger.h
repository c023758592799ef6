#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Base/Clock.h"
#include "Tools/Drive/Survey.h"

namespace Tamberlis::Drive {

/// Operates whatever is on the screen through the real hit test, and makes time pass in frames of 1/60 s.
class Finger {
public:
    /// Takes over the run's clock, at that instant.
    explicit Finger(DateTime utc);
    virtual ~Finger() = default;

    /// Work on other threads, and replies that are due, finish within the frames.
    void Wait(double seconds);
    /// Moves the clock on without running frames, as when the device sleeps.
    void Sleep(TimeSpan span);

    /// Touches the screen's shown control that sends the event, scrolling to it if need be; whatever covers it gets the
    /// touch. Tells whether the screen received the event, and throws Failure when there is no such control.
    bool Tap(int panel, PanelEventKey event, std::optional<int> index = {});
    /// The same, held for a second.
    bool Hold(int panel, PanelEventKey event, std::optional<int> index = {});
    /// Taps the text field (see FindField), replaces its text as an input method would, and ends the editing.
    void Type(int panel, const std::string& field, const std::string& text);
    /// Taps the front-most text that is exactly this; throws Failure when none is shown.
    void TapText(const std::string& text);

    // The raw pointer, a frame each.
    void Press(Vector2 point);
    void Move(Vector2 point);
    void Release();
    void TapAt(Vector2 point);
    void Drag(Vector2 from, Vector2 to, double seconds = 0.3);

    /// The control that Tap would touch, scrolled into view.
    static ShownControl Find(int panel, PanelEventKey event, std::optional<int> index = {});

protected:
    virtual void Frame();

private:
    bool Touch(const ShownControl& control, double seconds);

    Ref<ManualClock> clock;
    DateTime start;
    std::int64_t frames = 0;
};

} // namespace Tamberlis::Drive
