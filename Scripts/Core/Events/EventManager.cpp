#include "Scripts/Core/Events/EventManager.h"

#include <unordered_map>

#include "Platform/Base/RunState.h"
#include "Scripts/Core/Collections/ReentrantLinkedList.h"

namespace Tamberlis::inline Events {
namespace {

using Listeners = ReentrantLinkedList<Ref<IEventListener>>;

struct EventTable {
    /// A list is never removed, so a delivery may hold on to it.
    std::unordered_map<int32_t, Listeners> ById;
};

Listeners& ListenersOf(int32_t id) {
    return RunState<EventTable>().ById[id];
}

} // namespace

Ref<IEventListener> EventManager::Add(Ref<IEventListener> listener) {
    ListenersOf(listener->Id()).AddLast(listener);
    return listener;
}

void EventManager::RemoveFirst(int32_t id, const std::function<bool(const Ref<IEventListener>&)>& matches) {
    ListenersOf(id).Remove(ListenersOf(id).Find(matches));
}

void EventManager::RemoveListener(const Ref<IEventListenerHandle>& handle) {
    if (auto listener = handle.TryAs<IEventListener>()) ListenersOf(listener->Id()).Remove(listener);
}

void EventManager::Send(EventKey id, const Object& param) {
    const Listeners& listeners = ListenersOf(id.Value);
    // A listener that a sole listener adds first hears the next event.
    if (listeners.Count() == 1) return listeners.First()->Invoke(param);
    for (auto each = listeners.GetEnumerator(); each.MoveNext();) each.Current()->Invoke(param);
}

int EventManager::GetListenerCount(EventKey id) {
    return ListenersOf(id.Value).Count();
}

} // namespace Tamberlis::inline Events
