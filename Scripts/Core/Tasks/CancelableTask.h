#pragma once

#include <functional>

#include "Platform/Base/Delegate.h"
#include "Platform/Base/Ref.h"
#include "Platform/Tasks/Cancellation.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis::inline Base {

/// A restartable operation as seen by those who only stop it.
class ICancelableTask {
public:
    virtual ~ICancelableTask() = default;

    /// Asks the current run to stop, and ends the starts that still wait for it.
    virtual void Cancel() = 0;

    /// The status of the current run; succeeded before the first.
    virtual TaskStatus GetStatus() const = 0;
};

/// What every CancelableTask does, whatever the arguments of its function.
class CancelableTaskBase : public ICancelableTask {
public:
    CancelableTaskBase();
    CancelableTaskBase(const CancelableTaskBase&) = delete;
    /// The current run goes on, but the function is not called again.
    ~CancelableTaskBase() override;

    void Cancel() override;
    TaskStatus GetStatus() const override;

    /// Cancels, and ends when the current run has.
    Task<> CancelAsync();

protected:
    Task<> Restart(std::function<Task<>(CancellationToken)> call);

private:
    struct Runs;
    Ref<Runs> runs;
};

/// An asynchronous function of which one run goes on at a time: each start first cancels the last run and waits for
/// it to end. Whoever waits for a cancelled run sees a normal end; any other failure reaches them.
template <class... Args>
class CancelableTask : public CancelableTaskBase {
public:
    using Function = Delegate<Task<>(CancellationToken, Args...)>;

    explicit CancelableTask(Function func) : func(std::move(func)) {}

    /// Restarts, and ends when the new run has.
    Task<> RunAsync(Args... args) {
        return Restart([func = func, args...](CancellationToken token) { return func(std::move(token), args...); });
    }

    void Run(Args... args) { RunAsync(std::move(args)...).Forget(); }

private:
    Function func;
};

} // namespace Tamberlis::inline Base
