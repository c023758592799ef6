#pragma once

#include "Platform/Tasks/FrameLoop.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis {

/// Runs frames until the task has ended, for at most a minute of their time, and gives its result.
template <class T>
T Finish(Task<T> task) {
    for (int frame = 0; frame < 3600 && task.IsPending(); ++frame) FrameLoop::RunFor(FrameLoop::FrameSeconds);
    return task.Result();
}

} // namespace Tamberlis
