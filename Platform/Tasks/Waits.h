#pragma once

#include <functional>
#include <vector>

#include "Platform/Base/Handle.h"
#include "Platform/Tasks/FrameLoop.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis {

// A wait whose token is cancelled ends as cancelled: in the next frame, or at once if it was cancelled beforehand.

/// Seconds of game time.
Task<> Delay(double seconds, CancellationToken token = {});
Task<> DelayRealTime(double seconds, CancellationToken token = {});
Task<> NextFrame(CancellationToken token = {});
/// The end of this frame, or of the next when called between frames.
Task<> EndOfFrame(CancellationToken token = {});

/// Asks the condition now and then in every frame. It is no longer asked once the owner is gone, so it may use it.
Task<> WaitUntil(const Tracked& owner, std::function<bool()> condition, CancellationToken token = {});
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

/// Ends when every task has; with the failure of the first in the list that did not succeed.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Awaited: goes on at once on the main thread, and from any other on the main thread in the next frame.
struct SwitchToMainThread {
    bool await_ready() const { return FrameLoop::IsMainThread(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        // The coroutine is parked before the post, or the main thread could be done first and leave it here.
        const TaskSource<> arrival;
        arrival.GetTask().await_suspend(coroutine);
        FrameLoop::Post([arrival] { arrival.SetResult(); });
    }
    void await_resume() const {}
};

/// Waits for the task and gives true, not a failure, when it was cancelled.
template <class T>
Task<bool> SuppressCancellation(Task<T> task) {
    try {
        co_await task;
    } catch (const OperationCanceled&) {
        co_return true;
    }
    co_return false;
}

/// Calls the action after the delay, unless the owner is gone or the token cancelled by then.
void InvokeAfter(const Tracked& owner, double delay, std::function<void()> action, CancellationToken token = {});
/// Calls the action after the delay and then at every interval, until the owner is gone or the token cancelled.
void InvokeRepeating(const Tracked& owner, double delay, double interval, std::function<void()> action,
                     CancellationToken token = {});

} // namespace Tamberlis
