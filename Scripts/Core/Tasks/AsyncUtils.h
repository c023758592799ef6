#pragma once

#include <type_traits>

#include "Platform/Base/Object.h"
#include "Platform/Tasks/ThreadPool.h"
#include "Platform/Tasks/Waits.h"

namespace Tamberlis::inline Utils {

/// Moves work between the main thread and the pool. Any thread may call these; a failure comes back in the task.
class AsyncUtils {
public:
    /// Calls the function on the pool.
    template <class Function>
    static auto Run(Function function) {
        return RunOnPool(std::move(function));
    }

    /// Starts an asynchronous function on the pool, and ends as its task does.
    template <class Function>
    static std::invoke_result_t<Function&> RunAsync(Function function) {
        // Shared with the worker, and kept until the task ends, as the function's coroutine may refer to it.
        const auto kept = New<Function>(std::move(function));
        const auto inner = co_await RunOnPool([kept] { return (*kept)(); });
        co_return co_await inner;
    }

    template <class Function>
    static auto RunAsync(Function function, Object state) {
        return RunAsync([=] { return function(state); });
    }

    /// Calls the function on the main thread: at once if this is it, or else in the next frame.
    template <class Function>
    static Task<std::invoke_result_t<Function&>> RunMainThread(Function function) {
        co_await SwitchToMainThread();
        co_return function();
    }
};

} // namespace Tamberlis::inline Utils
