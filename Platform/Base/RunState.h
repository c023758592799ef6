#pragma once

#include <atomic>
#include <functional>
#include <mutex>

namespace Tamberlis {

namespace Detail {
std::recursive_mutex& RunStateMutex();
void AtEndOfRun(std::function<void()> release);
} // namespace Detail

/// The one T of this run of the app, made at its first use.
///
/// Static classes keep their state here, not in static variables, so that a test can quit the app and start it again
/// within one process.
template <class T>
T& RunState() {
    static std::atomic<T*> instance;
    if (T* existing = instance.load(std::memory_order_acquire)) return *existing;

    const std::lock_guard lock(Detail::RunStateMutex());
    if (!instance) {
        instance = new T();
        Detail::AtEndOfRun([] {
            delete instance.load();
            instance = nullptr;
        });
    }
    return *instance;
}

/// Destroys every run state, the youngest first. Call FrameLoop::EndRun, which stops all pending work before it.
void ResetRunState();

} // namespace Tamberlis
