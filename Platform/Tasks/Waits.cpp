#include "Platform/Tasks/Waits.h"

#include <utility>

#include "Platform/Base/Console.h"

namespace Tamberlis {
namespace {

/// A wait that the given function arranges to be ended, by calling what it is handed.
Task<> Wait(const CancellationToken& token, const std::function<void(std::function<void()>)>& schedule) {
    const TaskSource<> source;
    const auto end = [source, token] { token.IsCancellationRequested() ? source.SetCanceled() : source.SetResult(); };
    if (token.IsCancellationRequested())
        end();
    else
        schedule(end);
    return source.GetTask();
}

Task<> WaitForTime(double seconds, TimeKind kind, const CancellationToken& token) {
    return Wait(token, [&](auto end) { FrameLoop::AddTimer(seconds, kind, token, std::move(end)); });
}

Task<> EndOf(const Task<>& task) {
    return Wait({}, [&](auto end) { task.OnEnd(std::move(end)); });
}

// NOLINTNEXTLINE(*-reference-coroutine-parameters): the owner is read only at the start, to bind the coroutine.
Task<> Repeat(const Tracked&, double delay, double interval, std::function<void()> action, CancellationToken token) {
    for (co_await Delay(delay, token);; co_await Delay(interval, token)) Console::Guard(action);
}

// NOLINTNEXTLINE(*-reference-coroutine-parameters): the owner is read only at the start, to bind the coroutine.
Task<> Once(const Tracked&, double delay, std::function<void()> action, CancellationToken token) {
    co_await Delay(delay, token);
    action();
}

} // namespace

Task<> Delay(double seconds, CancellationToken token) {
    return WaitForTime(seconds, TimeKind::Game, token);
}

Task<> DelayRealTime(double seconds, CancellationToken token) {
    return WaitForTime(seconds, TimeKind::Real, token);
}

Task<> NextFrame(CancellationToken token) {
    return DelayRealTime(0, std::move(token));
}

Task<> EndOfFrame(CancellationToken token) {
    return Wait(token, [](auto end) {
        FrameLoop::AddTicker(FramePhase::EndOfFrame, [end] {
            end();
            return false;
        });
    });
}

// NOLINTNEXTLINE(*-reference-coroutine-parameters): the owner is read only at the start, to bind the coroutine.
Task<> WaitUntil(const Tracked&, std::function<bool()> condition, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    while (!condition()) co_await NextFrame(token);
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    const Tracked always;
    co_await WaitUntil(always, std::move(condition), std::move(token));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) co_await EndOf(task);
    for (const Task<>& task : tasks) task.Result();
}

void InvokeAfter(const Tracked& owner, double delay, std::function<void()> action, CancellationToken token) {
    Once(owner, delay, std::move(action), std::move(token)).Forget();
}

void InvokeRepeating(const Tracked& owner, double delay, double interval, std::function<void()> action,
                     CancellationToken token) {
    Repeat(owner, delay, interval, std::move(action), std::move(token)).Forget();
}

} // namespace Tamberlis
