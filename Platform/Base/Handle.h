#pragma once

#include <memory>
#include <type_traits>

#include "Platform/Base/Failure.h"

namespace Tamberlis {

/// Tells, without keeping it alive, whether a Tracked object still exists.
using LifeSign = std::weak_ptr<const void>;

/// An object that others refer to by Handle. Its member coroutines end at their next resumption once it is gone.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {} // A copy is another object, with a life of its own.
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() = default;

    LifeSign Life() const { return life; }

protected:
    /// Makes the object count as gone before its memory is released.
    void EndLife() { life.reset(); }

private:
    std::shared_ptr<const void> life = std::make_shared<char>();
};

/// A checked weak reference: false once the object is gone, and using it then throws NullReference.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(U* object) : object(object), life(object ? object->Life() : LifeSign()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(U& object) : Handle(&object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    /// The object, or null when there is none or it is gone.
    T* Get() const { return life.expired() ? nullptr : object; }
    /// Whether it named an object that has since gone.
    bool IsGone() const { return object && life.expired(); }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        if (life.expired()) throw NullReference();
        return object;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a U; empty when it is none.
    template <class U>
    Handle<U> TryAs() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* object = nullptr;
    LifeSign life;
};

template <class T>
Handle(T*) -> Handle<T>;

} // namespace Tamberlis
