#pragma once

#include <functional>

#include "Platform/Base/Ref.h"

namespace Tamberlis::inline Base {

/// Runs jobs in the background, one at a time and in order. Any thread may use it. Jobs that are queued still run
/// after the queue is gone.
class TaskQueue {
public:
    TaskQueue();

    /// A failure of the job is dropped, and the next one runs.
    void Enqueue(std::function<void()> job);

    /// Whether no job is waiting; the one that runs does not count.
    bool IsEmpty() const;

private:
    struct Jobs;
    Ref<Jobs> jobs;
};

} // namespace Tamberlis::inline Base
