#pragma once

#include "Platform/Scene/SceneObject.h"

namespace Tamberlis::inline Extend {

/// A scene object, named by itself or by one of its components, directly or through a pointer or handle.
/// Using an absent one throws NullReference.
class Placed {
public:
    Placed(std::nullptr_t) {}
    Placed(SceneObject& given) : object(&given) {}
    Placed(const Component& component) : object(&component.Owner()) {}
    template <class T>
    Placed(T* given) : object(given ? Placed(*given).object : nullptr) {}
    template <class T>
    Placed(const Handle<T>& given) : Placed(given.Get()) {}

    SceneObject* OrNull() const { return object; }
    SceneObject& operator*() const { return object ? *object : throw NullReference(); }
    SceneObject* operator->() const { return &**this; }
    Transform& Pose() const { return (**this).GetTransform(); }

private:
    SceneObject* object = nullptr;
};

} // namespace Tamberlis::inline Extend
