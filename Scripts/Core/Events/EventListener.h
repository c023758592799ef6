#pragma once

#include <any>

#include "Platform/Base/Delegate.h"
#include "Platform/Base/Object.h"

namespace Tamberlis::inline Events {

/// What a subscriber keeps in order to unsubscribe.
class IEventListenerHandle {
public:
    virtual ~IEventListenerHandle() = default;
};

/// One subscription.
class IEventListener : public IEventListenerHandle {
public:
    virtual int32_t Id() const = 0;
    /// The handler as it was given.
    virtual std::any UnderlyingDelegate() const = 0;
    virtual void Invoke(const Object& param) const = 0;
};

/// A subscription whose handler takes the parameter as a TParam; a parameter of another type raises InvalidCast.
template <class TParam = const Object&>
class EventListener final : public IEventListener {
public:
    EventListener(int32_t id, Delegate<void(TParam)> action) : id(id), action(std::move(action)) {}

    int32_t Id() const override { return id; }
    std::any UnderlyingDelegate() const override { return action; }
    void Invoke(const Object& param) const override { action(param.As<std::remove_cvref_t<TParam>>()); }

private:
    int32_t id;
    Delegate<void(TParam)> action;
};

} // namespace Tamberlis::inline Events
