#include "Scripts/Core/Tasks/TaskQueue.h"

#include <deque>
#include <mutex>
#include <optional>

#include "Platform/Tasks/ThreadPool.h"

namespace Tamberlis::inline Base {

struct TaskQueue::Jobs {
    std::mutex Mutex;
    std::deque<std::function<void()>> Waiting;
    bool HasWorker = false;

    /// Finding nothing and going idle are one step, so that no job slips in between.
    std::optional<std::function<void()>> TakeOrGoIdle() {
        const std::lock_guard lock(Mutex);
        HasWorker = !Waiting.empty();
        if (!HasWorker) return std::nullopt;
        auto job = std::move(Waiting.front());
        Waiting.pop_front();
        return job;
    }

    void Work() {
        while (const auto job = TakeOrGoIdle()) {
            try {
                (*job)();
            } catch (const std::exception&) {
                // The log is written through such a queue, so there is nowhere to report this.
            }
        }
    }
};

TaskQueue::TaskQueue() : jobs(New<Jobs>()) {}

void TaskQueue::Enqueue(std::function<void()> job) {
    const std::lock_guard lock(jobs->Mutex);
    jobs->Waiting.push_back(std::move(job));
    if (!std::exchange(jobs->HasWorker, true)) ThreadPool::Enqueue([jobs = jobs] { jobs->Work(); });
}

bool TaskQueue::IsEmpty() const {
    const std::lock_guard lock(jobs->Mutex);
    return jobs->Waiting.empty();
}

} // namespace Tamberlis::inline Base
