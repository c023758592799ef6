#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "Platform/Base/Handle.h"
#include "Platform/Tasks/Cancellation.h"
#include "Platform/Tasks/TaskState.h"

namespace Tamberlis {

template <class T = void>
class Task;

namespace Detail {

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
};

class PromiseBase {
public:
    explicit PromiseBase(std::shared_ptr<TaskState> state) : State(std::move(state)) {}
    ~PromiseBase();

    std::suspend_never initial_suspend() { return {}; }
    auto final_suspend() noexcept {
        struct Ending : std::suspend_always {
            PromiseBase& Promise;
            void await_suspend(std::coroutine_handle<> coroutine) noexcept { Promise.Finish(coroutine); }
        };
        return Ending{{}, *this};
    }
    void unhandled_exception() { failure = std::current_exception(); }

    bool OwnerIsGone() const { return Owner && Owner->expired(); }
    /// Parks the coroutine until the task ends; false when it can go on at once.
    bool SuspendOn(TaskState& awaited, std::coroutine_handle<> coroutine);

    std::shared_ptr<TaskState> State;
    std::optional<LifeSign> Owner;

private:
    void Finish(std::coroutine_handle<> coroutine) noexcept;

    std::exception_ptr failure;
};

template <class T>
struct Returning : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T value) { static_cast<TaskResult<T>&>(*State).Value.emplace(std::move(value)); }
};

template <>
struct Returning<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() {}
};

template <class T>
struct Promise : Returning<T> {
    Promise() : Returning<T>(std::make_shared<TaskResult<T>>()) {}

    /// The compiler passes the coroutine's arguments, a method's object first.
    template <class First, class... Rest>
    explicit Promise(First& first, Rest&...) : Promise() {
        if constexpr (std::is_convertible_v<First*, const Tracked*>) this->Owner = first.Life();
    }

    Task<T> get_return_object() { return Task<T>(std::static_pointer_cast<TaskResult<T>>(this->State)); }
};

} // namespace Detail

/// The outcome of an operation that may still be running. Copies share it, and any number of coroutines may await it.
///
/// A coroutine that returns a Task starts at once. It takes its arguments by value and is never a capturing lambda.
/// When it is a method of a Tracked object (or takes one by reference first) and that object is gone, it is not
/// resumed: its locals are destroyed and its task is cancelled. A failure that nobody awaits is reported on the
/// console.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;

    /// A task that has already succeeded.
    Task()
        requires std::is_void_v<T>
        : state(std::make_shared<Detail::TaskResult<T>>()) {
        state->Succeed();
    }
    explicit Task(std::shared_ptr<Detail::TaskResult<T>> state) : state(std::move(state)) {}
    // Declared so that there is no move, which would leave a task without a state.
    Task(const Task&) = default;
    Task& operator=(const Task&) = default;

    TaskStatus Status() const { return state->Status(); }
    bool IsPending() const { return Status() == TaskStatus::Pending; }

    /// The result of a task that has ended; throws its failure, or OperationCanceled.
    T Result() const {
        state->ThrowUnlessSucceeded();
        if constexpr (std::is_void_v<T>)
            return;
        else if constexpr (std::is_copy_constructible_v<T>)
            return *state->Value;
        else
            return std::move(*state->Value);
    }

    /// Says that nobody will wait for the task. It goes on all the same.
    void Forget() const {}

    /// Calls the action when the task has ended in any way; at once if it has.
    void OnEnd(std::function<void()> action) const {
        if (!state->TryAddWaiter(action)) action();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> coroutine) const {
        const auto awaited = state;
        return coroutine.promise().SuspendOn(*awaited, coroutine);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<Detail::TaskResult<T>> state;
};

/// Ends a task by hand; copies share it, and only the first ending counts. When the last copy goes with the task still
/// pending, the coroutines that wait for it are released without being resumed.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(producer->State); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        const auto state = producer->State;
        if (state->Status() != TaskStatus::Pending) return;
        state->Value.emplace(std::forward<Value>(value)...);
        state->Succeed();
    }
    void SetFailure(std::exception_ptr failure) const { std::shared_ptr(producer->State)->Fail(std::move(failure)); }
    void SetCanceled() const { std::shared_ptr(producer->State)->Cancel(); }

private:
    struct Producer {
        ~Producer() { State->Abandon(); }
        std::shared_ptr<Detail::TaskResult<T>> State = std::make_shared<Detail::TaskResult<T>>();
    };

    std::shared_ptr<Producer> producer = std::make_shared<Producer>();
};

} // namespace Tamberlis
