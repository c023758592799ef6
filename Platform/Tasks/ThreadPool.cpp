/*
 * Runs queued jobs on up to four threads, started on demand and sharing one mutex. A job counts as
 * unfinished from Enqueue until it has run and been destroyed, and WaitUntilIdle waits for that
 * count to reach 0. A job must therefore not wait for idleness itself, as its own count would
 * never fall.
 */
#include "Platform/Tasks/ThreadPool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "Platform/Base/Console.h"
#include "Platform/Base/RunState.h"

namespace Tamberlis {
namespace {

constexpr std::size_t MostWorkers = 4;

thread_local std::uint64_t currentJob = 0;

class Pool {
public:
    void Enqueue(std::function<void()> job) {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        ++unfinished;
        // A second unfinished job beside one worker starts another; a fifth starts none.
        if (workers.size() < std::min(unfinished, MostWorkers)) {
            workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
        }
        hasJobs.notify_one();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(mutex);
        isIdle.wait(lock, [this] { return unfinished == 0; });
    }

private:
    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // After a stop request this still gives true while jobs are queued, so the queue is
        // emptied before the worker ends.
        while (hasJobs.wait(lock, stop, [this] { return !jobs.empty(); })) {
            auto job = std::move(jobs.front());
            jobs.pop_front();
            currentJob = ++started;
            lock.unlock();
            Console::Guard(job);
            // Releases what the job captured outside the lock, since a destructor may enqueue, and
            // before the job counts as finished.
            job = nullptr;
            lock.lock();
            if (--unfinished == 0) isIdle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable_any hasJobs;
    std::condition_variable isIdle;
    std::deque<std::function<void()>> jobs;
    std::size_t unfinished = 0;
    std::uint64_t started = 0;
    std::vector<std::jthread> workers; // Last, so that they are joined before the rest is destroyed.
};

} // namespace

void ThreadPool::Enqueue(std::function<void()> job) {
    RunState<Pool>().Enqueue(std::move(job));
}

void ThreadPool::WaitUntilIdle() {
    RunState<Pool>().WaitUntilIdle();
}

std::uint64_t ThreadPool::CurrentJob() {
    return currentJob;
}

} // namespace Tamberlis
