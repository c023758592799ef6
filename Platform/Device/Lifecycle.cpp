/*
 * Holds three flags in the run's state, each with its listeners, who are called only when the flag
 * flips. Pause and focus flip both ways, but quitting is only ever set to true.
 */
#include "Platform/Device/Lifecycle.h"

#include <utility>
#include <vector>

#include "Platform/Base/Console.h"
#include "Platform/Base/RunState.h"

namespace Tamberlis {
namespace {

struct Flag {
    bool Value;
    std::vector<Delegate<void(bool)>> Listeners;

    void Set(bool value) {
        // The new value is stored before the listeners run, so a nested call with the same value
        // ends here.
        if (std::exchange(Value, value) == value) return;
        // Goes through a copy, because a listener that registers another may move the vector's
        // elements during the loop.
        for (const auto& listener : std::vector(Listeners)) Console::Guard([&] { listener(value); });
    }
};

struct LifecycleState {
    Flag Paused{false};
    Flag Focused{true};
    Flag Quitting{false};
};

} // namespace

void Lifecycle::OnPause(Delegate<void(bool)> listener) {
    RunState<LifecycleState>().Paused.Listeners.push_back(std::move(listener));
}

void Lifecycle::OnFocus(Delegate<void(bool)> listener) {
    RunState<LifecycleState>().Focused.Listeners.push_back(std::move(listener));
}

void Lifecycle::OnQuit(Delegate<void()> listener) {
    RunState<LifecycleState>().Quitting.Listeners.emplace_back([listener](bool) { listener(); });
}

void Lifecycle::SetPaused(bool paused) {
    RunState<LifecycleState>().Paused.Set(paused);
}

void Lifecycle::SetFocused(bool focused) {
    RunState<LifecycleState>().Focused.Set(focused);
}

void Lifecycle::NotifyQuit() {
    RunState<LifecycleState>().Quitting.Set(true);
}

} // namespace Tamberlis
