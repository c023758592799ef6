#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "Platform/Scene/SceneObject.h"

namespace Tamberlis {

/// What a layout's element of a kind stands for.
enum class ElementRole {
    /// A component of the enclosing node.
    Part,
    /// A new node that carries the component.
    Widget,
    /// A widget that any node also gains by using one of its attributes.
    Implied
};

struct ComponentKind {
    std::string Name;
    std::type_index Type;
    std::unique_ptr<Component> (*Make)();
    ElementRole Role;
};

/// The components that layouts can name. Each layer lists its own in one function, such as RegisterWidgets.
class ComponentKinds {
public:
    /// Adding a name again changes nothing.
    template <class T>
    static void Add(std::string name, ElementRole role = ElementRole::Part) {
        Add({std::move(name), typeid(T), &SceneObject::Make<T>, role});
    }

    static const ComponentKind* Find(std::string_view name);
    /// The first implied kind that has this attribute, or null.
    static const ComponentKind* ImpliedBy(std::string_view attribute);

private:
    static void Add(ComponentKind kind);
};

} // namespace Tamberlis
