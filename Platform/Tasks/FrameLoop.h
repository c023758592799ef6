#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "Platform/Tasks/Cancellation.h"

namespace Tamberlis {

/// The steps of a frame, in their order. Posted work and due timers come between Input and Update.
enum class FramePhase { Input, Update, Animate, LateUpdate, EndOfFrame };

enum class TimeKind {
    /// Follows the time scale, and skips at most a third of a second in an animated frame.
    Game,
    Real
};

/// The main thread's heartbeat. It runs nothing by itself: the window, or a test, calls Step.
/// A failure of a ticker, timer or posted action is reported on the console and the frame goes on.
class FrameLoop {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// Runs one frame, so many real seconds after the last.
    static void Step(double seconds = FrameSeconds);
    /// Runs frames of 1/60 s for that long, first letting the thread pool finish before each: time for tests and tools.
    static void RunFor(double seconds);
    /// Real seconds until a frame has something to do: 0 while anything moves, nothing when only input can wake it.
    static std::optional<double> TimeToNextFrame();

    /// Seconds from the start of the run to this frame, and from the last frame to this one.
    static double Time(TimeKind kind = TimeKind::Game);
    static float DeltaTime(TimeKind kind = TimeKind::Game);
    static std::int64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);

    /// Calls the ticker in every frame, keeping the loop awake, until it returns false. One added during a frame first
    /// runs in that frame only if its phase is still to come.
    static void AddTicker(FramePhase phase, std::function<bool()> ticker);
    /// Calls the hook in every frame that runs, without keeping the loop awake.
    static void AddHook(FramePhase phase, std::function<void()> hook);
    /// Calls the action once, in the first later frame in which the seconds have passed or the token is cancelled.
    static void AddTimer(double seconds, TimeKind kind, CancellationToken token, std::function<void()> action);

    /// From any thread: runs the action on the main thread in the next frame.
    static void Post(std::function<void()> action);
    /// From any thread: asks for one more frame.
    static void RequestFrame();
    /// The handler is called, from any thread, when a sleeping loop should look at TimeToNextFrame again.
    static void SetWakeHandler(std::function<void()> handler);
    static bool IsMainThread();

    /// Lets the thread pool finish, drops all pending work and destroys every RunState.
    static void EndRun();
};

} // namespace Tamberlis
