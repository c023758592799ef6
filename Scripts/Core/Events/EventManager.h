#pragma once

#include <concepts>
#include <functional>

#include "Scripts/Core/Events/EventId.h"
#include "Scripts/Core/Events/EventListener.h"
#include "Scripts/Core/Extensions/EnumEx.h"

namespace Tamberlis::inline Events {

/// An event's id, given as an integer or as a value of any enumeration.
struct EventKey {
    EventKey(std::integral auto id) : Value(static_cast<int32_t>(id)) {}

    template <class TId>
        requires std::is_enum_v<TId>
    EventKey(TId id) : Value(EnumEx::ToInt32(id)) {}

    int32_t Value;
};

/// The app-wide event bus, for the main thread. Handlers may send, subscribe and unsubscribe during a delivery.
class EventManager {
public:
    using Handler = Delegate<void(const Object&)>;

    /// A handler subscribed twice is called twice.
    static Ref<IEventListenerHandle> AddListener(EventKey id, Handler handler) {
        return AddListener<const Object&>(id, std::move(handler));
    }

    /// For a handler that takes the parameter as a TParam. Only a Ref, Handle or std::optional can receive none.
    template <class TParam>
    static Ref<IEventListenerHandle> AddListener(EventKey id, Delegate<void(TParam)> handler) {
        return Add(New<EventListener<TParam>>(id.Value, std::move(handler)));
    }

    /// Removes the first subscription of an equal handler, if there is one.
    static void RemoveListener(EventKey id, const Handler& handler) { RemoveListener<const Object&>(id, handler); }

    template <class TParam>
    static void RemoveListener(EventKey id, const Delegate<void(TParam)>& handler) {
        RemoveFirst(id.Value, [&](const Ref<IEventListener>& listener) {
            const std::any given = listener->UnderlyingDelegate();
            const auto* sameKind = std::any_cast<Delegate<void(TParam)>>(&given);
            return sameKind && *sameKind == handler;
        });
    }

    static void RemoveListener(const Ref<IEventListenerHandle>& handle);

    /// Calls the id's handlers now, in the order of subscription. A failure ends the delivery and reaches the sender.
    static void Send(EventKey id, const Object& param = {});

    static int GetListenerCount(EventKey id);

private:
    static Ref<IEventListener> Add(Ref<IEventListener> listener);
    static void RemoveFirst(int32_t id, const std::function<bool(const Ref<IEventListener>&)>& matches);
};

} // namespace Tamberlis::inline Events
