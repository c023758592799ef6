/*
 * Runs the main thread's work frame by frame. Step advances the Game and Real timelines, then runs
 * the Input phase, posted actions, due timers and the remaining phases. All of it works on one
 * Loop, of which other threads use only the inbox, the frame request and the wake handler, under
 * Mutex. Between frames, TimeToNextFrame tells how long the caller may sleep, and RequestFrame
 * calls the wake handler to cut that short.
 */
#include "Platform/Tasks/FrameLoop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "Platform/Base/Console.h"
#include "Platform/Base/RunState.h"
#include "Platform/Tasks/ThreadPool.h"

namespace Tamberlis {
namespace {

constexpr double LongestAnimatedFrame = 1.0 / 3;
/// Sums of frame lengths are inexact; without this, thirty frames could fall short of half a second.
constexpr double Tolerance = 1e-6;

// Set during static initialisation, which is taken to happen on the main thread.
const std::thread::id MainThread = std::this_thread::get_id();

struct Timer {
    double Due;
    TimeKind Kind;
    // The frame that added it. It fires only in a later one, even with no delay or a cancelled
    // token.
    std::int64_t Frame;
    CancellationToken Token;
    std::function<void()> Action;
};

struct Phase {
    // A deque, because a running hook may add another, and push_back leaves references to the
    // existing ones valid.
    std::deque<std::function<void()>> Hooks;
    std::vector<std::function<bool()>> Tickers;
};

struct Posted {
    std::uint64_t Job;
    std::function<void()> Action;
};

struct Timeline {
    double Now = 0;
    double Delta = 0;

    void Advance(double seconds) {
        Delta = seconds;
        Now += seconds;
    }
};

struct Loop {
    std::array<Timeline, 2> Timelines;
    std::int64_t Frame = 0;
    float Scale = 1;
    bool WasMoving = false;
    std::array<Phase, 5> Phases;
    std::vector<Timer> Timers;

    /// Guards the three below, which other threads use.
    std::mutex Mutex;
    std::vector<Posted> Inbox;
    bool FrameRequested = false;
    std::function<void()> Wake;

    Timeline& Line(TimeKind kind) { return Timelines[static_cast<int>(kind)]; }
    Phase& At(FramePhase phase) { return Phases[static_cast<int>(phase)]; }
    bool IsMoving() const {
        return std::ranges::any_of(Phases, [](const Phase& phase) { return !phase.Tickers.empty(); });
    }
};

Loop& TheLoop() {
    return RunState<Loop>();
}

void RunPhase(Phase& phase) {
    // Taken out so that tickers added by the hooks and tickers below gather in the emptied list.
    // They first run in the next frame, and do not disturb the loop that is calling the others.
    auto tickers = std::exchange(phase.Tickers, {});
    for (std::size_t index = 0; index < phase.Hooks.size(); ++index) Console::Guard(phase.Hooks[index]);
    std::erase_if(tickers, [](const auto& ticker) {
        // Stays false when the ticker throws, which drops it.
        bool goesOn = false;
        Console::Guard([&] { goesOn = ticker(); });
        return !goesOn;
    });
    std::ranges::move(phase.Tickers, std::back_inserter(tickers));
    phase.Tickers = std::move(tickers);
}

std::vector<Posted> TakeInbox(Loop& loop) {
    const std::lock_guard lock(loop.Mutex);
    // Cleared as the frame begins, so a request made while it runs brings on another.
    loop.FrameRequested = false;
    return std::exchange(loop.Inbox, {});
}

void RunPosted(std::vector<Posted> inbox) {
    // In the order in which the jobs were started, not that in which their threads finished: runs can be repeated.
    std::ranges::stable_sort(inbox, {}, &Posted::Job);
    for (const Posted& posted : inbox) Console::Guard(posted.Action);
}

void RunTimers(Loop& loop) {
    std::vector<Timer> due;
    for (Timer& timer : loop.Timers) {
        const bool ripe = loop.Line(timer.Kind).Now + Tolerance >= timer.Due || timer.Token.IsCancellationRequested();
        // The emptied Action marks the timer for removal. Actions run only after that, so they may
        // add timers; they run in the order of adding, not of Due.
        if (ripe && timer.Frame < loop.Frame) due.push_back({.Action = std::exchange(timer.Action, nullptr)});
    }
    std::erase_if(loop.Timers, [](const Timer& timer) { return !timer.Action; });
    for (const Timer& timer : due) Console::Guard(timer.Action);
}

/// Dropping work releases coroutines, whose locals may schedule more; true when there was any.
bool DropPendingWork(Loop& loop) {
    const bool moving = loop.IsMoving();
    // These are destroyed on return, after the result has been worked out. What their destruction
    // schedules lands in the loop again, for the next call to find.
    const auto phases = std::exchange(loop.Phases, {});
    const auto timers = std::exchange(loop.Timers, {});
    return !TakeInbox(loop).empty() || !timers.empty() || moving;
}

} // namespace

void FrameLoop::Step(double seconds) {
    Loop& loop = TheLoop();
    ++loop.Frame;
    // A stall must not make animations jump, but a loop that slept has to arrive at its timer.
    const double played = loop.WasMoving ? std::min(seconds, LongestAnimatedFrame) : seconds;
    // With 2 s at scale 1, a moving loop gives Real 2 s but Game 1/3 s. After a sleep both get 2
    // s, while Delta shows only 1/60 s.
    loop.Line(TimeKind::Real).Advance(seconds);
    loop.Line(TimeKind::Game).Advance(played * loop.Scale);
    if (!loop.WasMoving) {
        // Whatever starts to move in this frame was not moving during the sleep.
        for (Timeline& line : loop.Timelines) line.Delta = std::min(line.Delta, FrameSeconds);
    }

    // Taken before Input runs, so what that phase posts waits for the next frame.
    auto inbox = TakeInbox(loop);
    RunPhase(loop.At(FramePhase::Input));
    RunPosted(std::move(inbox));
    RunTimers(loop);
    for (const auto phase : {FramePhase::Update, FramePhase::Animate, FramePhase::LateUpdate, FramePhase::EndOfFrame}) {
        RunPhase(loop.At(phase));
    }
    loop.WasMoving = loop.IsMoving();
}

void FrameLoop::RunFor(double seconds) {
    for (auto frames = std::llround(seconds / FrameSeconds); frames > 0; --frames) {
        ThreadPool::WaitUntilIdle();
        Step();
    }
}

std::optional<double> FrameLoop::TimeToNextFrame() {
    Loop& loop = TheLoop();
    if (const std::lock_guard lock(loop.Mutex); loop.FrameRequested || loop.IsMoving()) return 0;
    std::optional<double> soonest;
    for (const Timer& timer : loop.Timers) {
        const double speed = timer.Kind == TimeKind::Game ? loop.Scale : 1;
        // Time alone never brings these about; a cancelled token asks for a frame itself.
        if (speed <= 0 || std::isinf(timer.Due)) continue;
        // At scale 0.5, a Game timer with 1 s to go needs 2 real seconds, counted from the last
        // Step.
        const double wait = std::max(0.0, (timer.Due - Time(timer.Kind)) / speed);
        soonest = std::min(wait, soonest.value_or(wait));
    }
    return soonest;
}

double FrameLoop::Time(TimeKind kind) {
    return TheLoop().Line(kind).Now;
}

float FrameLoop::DeltaTime(TimeKind kind) {
    return static_cast<float>(TheLoop().Line(kind).Delta);
}

std::int64_t FrameLoop::FrameCount() {
    return TheLoop().Frame;
}

float FrameLoop::TimeScale() {
    return TheLoop().Scale;
}

void FrameLoop::SetTimeScale(float scale) {
    TheLoop().Scale = std::max(scale, 0.0f);
}

void FrameLoop::AddTicker(FramePhase phase, std::function<bool()> ticker) {
    TheLoop().At(phase).Tickers.push_back(std::move(ticker));
}

void FrameLoop::AddHook(FramePhase phase, std::function<void()> hook) {
    TheLoop().At(phase).Hooks.push_back(std::move(hook));
}

void FrameLoop::AddTimer(double seconds, TimeKind kind, CancellationToken token, std::function<void()> action) {
    TheLoop().Timers.push_back({Time(kind) + seconds, kind, FrameCount(), std::move(token), std::move(action)});
}

void FrameLoop::Post(std::function<void()> action) {
    {
        const std::lock_guard lock(TheLoop().Mutex);
        TheLoop().Inbox.push_back({ThreadPool::CurrentJob(), std::move(action)});
    }
    // After the lock is released, since RequestFrame takes the same mutex, which is not recursive.
    RequestFrame();
}

void FrameLoop::RequestFrame() {
    Loop& loop = TheLoop();
    const std::lock_guard lock(loop.Mutex);
    // Wakes only for the first request until a frame takes the inbox. The handler runs with Mutex
    // held, so it must not call Post, RequestFrame, TimeToNextFrame or SetWakeHandler.
    if (!std::exchange(loop.FrameRequested, true) && loop.Wake) loop.Wake();
}

void FrameLoop::SetWakeHandler(std::function<void()> handler) {
    const std::lock_guard lock(TheLoop().Mutex);
    TheLoop().Wake = std::move(handler);
}

bool FrameLoop::IsMainThread() {
    return std::this_thread::get_id() == MainThread;
}

void FrameLoop::EndRun() {
    SetWakeHandler(nullptr);
    // Finishing jobs may post, and dropped work may start jobs, so this repeats until a pass finds
    // nothing. The reset comes last, as it destroys the Loop itself.
    do ThreadPool::WaitUntilIdle();
    while (DropPendingWork(TheLoop()));
    ResetRunState();
}

} // namespace Tamberlis
