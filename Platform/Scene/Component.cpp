/*
 * Drives a component's hooks from its enabled flag and its owner's activity. Refresh compares the
 * wanted state with the last one and runs OnAwake, OnEnable or OnDisable; OnStart waits for the
 * scene's queue, and OnUpdate for a ticker in the frame loop. Flags change before their hooks run,
 * so a hook that calls back in finds the new state.
 */
#include "Platform/Scene/Component.h"

#include "Platform/Base/Console.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tasks/FrameLoop.h"

namespace Tamberlis {

SceneObject& Component::Owner() const {
    if (!owner) throw NullReference();
    return *owner;
}

Transform& Component::GetTransform() const {
    return Owner().GetTransform();
}

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) == value) return;
    Relayout();
    Refresh();
}

void Component::SetUpdating(bool value) {
    updating = value;
    KeepUpdating();
}

void Component::Repaint() const {
    if (owner && owner->ActiveInHierarchy()) Scene::MarkChanged();
}

void Component::Relayout() const {
    if (owner && owner->ActiveInHierarchy()) Scene::MarkLayoutChanged();
}

void Component::Refresh() {
    if (!owner) return;
    if (owner->ActiveInHierarchy() && !std::exchange(awake, true)) Console::Guard([this] { OnAwake(); });

    const bool shouldRun = enabled && owner->ActiveInHierarchy();
    if (std::exchange(running, shouldRun) == shouldRun) return;
    if (!running) return Console::Guard([this] { OnDisable(); });

    if (!started) Scene::QueueStart(*this);
    Console::Guard([this] { OnEnable(); });
    KeepUpdating();
}

void Component::Start() {
    // A component disabled while it is queued does not start; started stays false, so the next
    // enabling queues it again.
    if (running && !std::exchange(started, true)) Console::Guard([this] { OnStart(); });
}

void Component::KeepUpdating() {
    // The ticking flag keeps a second ticker from being added.
    if (!updating || !running || std::exchange(ticking, true)) return;
    FrameLoop::AddTicker(FramePhase::Update, [self = Handle(this)] {
        if (self && self->updating && self->running && self->started) Console::Guard([&] { self->OnUpdate(); });
        // OnUpdate may destroy the component, so the handle is tested again. Once ticking is
        // cleared, KeepUpdating can add a ticker anew.
        return self && (self->ticking = self->updating && self->running);
    });
}

} // namespace Tamberlis
