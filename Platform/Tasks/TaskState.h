#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

namespace Tamberlis {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

namespace Detail {

/// How a task ended and who waits for that: the half of a task that does not depend on its result type.
class TaskState {
public:
    /// Reports a failure that nobody looked at.
    ~TaskState();

    TaskStatus Status() const { return status; }

    /// Each of these ends a pending task and continues its waiters at once, in the order in which they came.
    void Succeed() { End(TaskStatus::Succeeded, nullptr); }
    void Fail(std::exception_ptr error);
    void Cancel() { End(TaskStatus::Canceled, nullptr); }

    /// Ends a task that nothing can finish any more. Its waiters are dropped, not continued.
    void Abandon();

    /// Adds a waiter; false when the task has ended, and the waiter is then left with the caller.
    bool TryAddWaiter(std::function<void()>& waiter);

    /// Throws what the task ended with, if that was not success.
    void ThrowUnlessSucceeded();

private:
    void End(TaskStatus outcome, std::exception_ptr error);
    std::vector<std::function<void()>> TakeWaiters(TaskStatus outcome, std::exception_ptr error);

    std::mutex mutex;
    std::atomic<TaskStatus> status = TaskStatus::Pending;
    std::exception_ptr failure;
    std::atomic<bool> observed = false;
    std::vector<std::function<void()>> waiters;
};

} // namespace Detail
} // namespace Tamberlis
