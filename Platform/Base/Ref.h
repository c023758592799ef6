#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Platform/Base/Failure.h"

namespace Tamberlis {

/// A std::shared_ptr whose dereference throws NullReference when it is empty.
template <class T>
class Ref : public std::shared_ptr<T> {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(std::shared_ptr<U> other) : std::shared_ptr<T>(std::move(other)) {}

    T* operator->() const {
        if (!this->get()) throw NullReference();
        return this->get();
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a U; empty when it is none.
    template <class U>
    Ref<U> TryAs() const {
        return std::dynamic_pointer_cast<U>(*this);
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
};

template <class T, class... Args>
Ref<T> New(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// The root of shared objects that have base classes: an Object holding one can be read as any of them.
class Shareable : public std::enable_shared_from_this<Shareable> {
public:
    virtual ~Shareable() = default;
};

/// Another reference to an object that was made with New.
template <class T>
Ref<T> Share(T& object) {
    return std::shared_ptr<T>(object.shared_from_this(), &object);
}

} // namespace Tamberlis

template <class T>
struct std::hash<Tamberlis::Ref<T>> : std::hash<std::shared_ptr<T>> {};
