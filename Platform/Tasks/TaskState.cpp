/*
 * Carries a coroutine's outcome to whoever awaits it. An awaiting coroutine is parked as a waiter
 * on the awaited state; ending that state takes the waiters out under the mutex and runs them once
 * it is unlocked, so a waiter may use the same state again. Only the first ending counts. A frame
 * that is dropped instead of resumed is destroyed, and its own task is abandoned or canceled with
 * it.
 */
#include "Platform/Tasks/TaskState.h"

#include <utility>

#include "Platform/Base/Console.h"
#include "Platform/Base/Failure.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis::Detail {
namespace {

/// A suspended coroutine. If nobody resumes it, its frame is released with this.
class Suspended {
public:
    Suspended(std::coroutine_handle<> coroutine, PromiseBase& promise) : coroutine(coroutine), promise(promise) {}
    Suspended(const Suspended&) = delete;
    ~Suspended() {
        if (coroutine) coroutine.destroy();
    }

    std::coroutine_handle<> Release() { return std::exchange(coroutine, nullptr); }

    void Resume() {
        if (!promise.OwnerIsGone()) return Release().resume();
        // The promise lives in the frame. Taking its state out first keeps the destructor from
        // abandoning the task, so that Cancel can still continue its waiters.
        const auto task = std::move(promise.State);
        Release().destroy();
        task->Cancel();
    }

private:
    std::coroutine_handle<> coroutine;
    PromiseBase& promise;
};

} // namespace

TaskState::~TaskState() {
    if (status == TaskStatus::Faulted && !observed) Console::Unobserved(failure);
}

void TaskState::Fail(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        error = nullptr;
    } catch (...) {
    }
    End(error ? TaskStatus::Faulted : TaskStatus::Canceled, error);
}

void TaskState::Abandon() {
    TakeWaiters(TaskStatus::Canceled, nullptr);
}

bool TaskState::TryAddWaiter(std::function<void()>& waiter) {
    const std::lock_guard lock(mutex);
    if (status != TaskStatus::Pending) return false;
    waiters.push_back(std::move(waiter));
    return true;
}

void TaskState::ThrowUnlessSucceeded() {
    observed = true;
    if (status == TaskStatus::Pending) throw InvalidOperation("The task has not ended.");
    if (status == TaskStatus::Canceled) throw OperationCanceled();
    if (status == TaskStatus::Faulted) std::rethrow_exception(failure);
}

void TaskState::End(TaskStatus outcome, std::exception_ptr error) {
    for (const auto& waiter : TakeWaiters(outcome, std::move(error))) Console::Guard(waiter);
}

std::vector<std::function<void()>> TaskState::TakeWaiters(TaskStatus outcome, std::exception_ptr error) {
    const std::lock_guard lock(mutex);
    if (status != TaskStatus::Pending) return {};
    // Set before the status: ThrowUnlessSucceeded reads both without the lock, and must find the
    // failure once it sees Faulted.
    failure = std::move(error);
    status = outcome;
    return std::exchange(waiters, {});
}

PromiseBase::~PromiseBase() {
    if (State) State->Abandon();
}

bool PromiseBase::SuspendOn(TaskState& awaited, std::coroutine_handle<> coroutine) {
    auto suspended = std::make_shared<Suspended>(coroutine, *this);
    std::function<void()> waiter = [suspended] { suspended->Resume(); };
    if (awaited.TryAddWaiter(waiter)) return true;
    if (OwnerIsGone()) {
        // This destroys the frame and the promise in it, so no member may be touched afterwards.
        waiter();
        return true;
    }
    // The coroutine goes on running, so its frame must be let go here, or it would be destroyed on
    // return.
    suspended->Release();
    return false;
}

void PromiseBase::Finish(std::coroutine_handle<> coroutine) noexcept {
    // The frame goes first, so that waiters find the coroutine's arguments released.
    const auto task = std::move(State);
    const auto error = std::move(failure);
    coroutine.destroy();
    if (error)
        task->Fail(error);
    else
        task->Succeed();
}

} // namespace Tamberlis::Detail
