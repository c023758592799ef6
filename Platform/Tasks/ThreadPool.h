#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>

#include "Platform/Tasks/FrameLoop.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis {

/// The worker threads. Any thread may use them.
class ThreadPool {
public:
    /// Runs the job on a worker; a failure of it is reported on the console.
    static void Enqueue(std::function<void()> job);
    /// Blocks until no job is waiting or running.
    static void WaitUntilIdle();
    /// The serial number of the job that the calling thread runs; 0 outside the pool.
    static std::uint64_t CurrentJob();
};

/// Runs the work on a worker; the task ends on the main thread, in the next frame after it.
template <class Work>
auto RunOnPool(Work work) -> Task<std::invoke_result_t<Work&>> {
    using Result = std::invoke_result_t<Work&>;
    // On the heap, so that the worker can hand over its only reference: waiters are touched by the main thread alone.
    auto source = std::make_shared<TaskSource<Result>>();
    const auto task = source->GetTask();
    ThreadPool::Enqueue([source = std::move(source), work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<Result>) {
                work();
                FrameLoop::Post([source = std::move(source)] { source->SetResult(); });
            } else {
                auto result = std::make_shared<Result>(work());
                FrameLoop::Post([source = std::move(source), result] { source->SetResult(std::move(*result)); });
            }
        } catch (...) {
            FrameLoop::Post(
                [source = std::move(source), failure = std::current_exception()] { source->SetFailure(failure); });
        }
    });
    return task;
}

} // namespace Tamberlis
