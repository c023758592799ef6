#pragma once

#include <string>
#include <string_view>
#include <typeindex>

#include "Platform/Assets/Asset.h"
#include "Platform/Base/Color.h"
#include "Platform/Base/Parse.h"
#include "Platform/Scene/SceneObject.h"

namespace Tamberlis {

// How an attribute's text becomes a field's value. Each form throws a Failure for a text that it cannot read.
// Another type becomes a field by an overload of ReadField beside it. `owner` is the object that is being read.

void ReadField(bool& value, std::string_view text, SceneObject& owner);
void ReadField(std::string& value, std::string_view text, SceneObject& owner);
/// "x y", or one number for both.
void ReadField(Vector2& value, std::string_view text, SceneObject& owner);
/// "x y z", "x y" (z stays), or one number for all three.
void ReadField(Vector3& value, std::string_view text, SceneObject& owner);
/// Euler angles "x y z", or one angle about z.
void ReadField(Quaternion& value, std::string_view text, SceneObject& owner);
/// "all", "vertical horizontal", "top horizontal bottom" or "top right bottom left".
void ReadField(Insets& value, std::string_view text, SceneObject& owner);
void ReadField(Alignment& value, std::string_view text, SceneObject& owner);
void ReadField(Color& value, std::string_view text, SceneObject& owner);

/// The words of a list: between "|" if there is one, else between spaces.
List<std::string> FieldWords(std::string_view text);
/// The nearest object of that name or path: below the owner, else below its parent, and so on. "." is the owner.
SceneObject& FindReferenced(std::string_view path, SceneObject& owner);
/// The components that "Node", "Node:Kind" or ":Kind" may mean, the likeliest first.
List<Component*> FindReferencedComponents(std::string_view text, SceneObject& owner);
/// An asset by its resource path; for a sprite or atlas, also by the short names that layouts use.
Ref<Asset> FindReferencedAsset(std::string_view text, std::type_index wanted);

template <class T>
    requires std::is_arithmetic_v<T>
void ReadField(T& value, std::string_view text, SceneObject&) {
    value = Parse<T>(text);
}

template <class T>
    requires std::is_enum_v<T>
void ReadField(T& value, std::string_view text, SceneObject&) {
    value = static_cast<T>(Parse<std::underlying_type_t<T>>(text));
}

template <class T>
void ReadField(Handle<T>& value, std::string_view text, SceneObject& owner) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        value = FindReferenced(text, owner);
    } else {
        for (Component* component : FindReferencedComponents(text, owner)) {
            if ((value = dynamic_cast<T*>(component))) return;
        }
        throw Failure("it has no component of the wanted kind");
    }
}

template <std::derived_from<Asset> T>
void ReadField(Ref<T>& value, std::string_view text, SceneObject&) {
    value = FindReferencedAsset(text, typeid(T)).template TryAs<T>();
    if (!value) throw Failure("there is no such asset of the wanted kind");
}

template <class T>
concept ReadableField = requires(T& value, SceneObject& owner) { ReadField(value, std::string_view(), owner); };

/// In a list of references, "Node/*" stands for every child of that node, and "*" for every child of the owner.
template <ReadableField T>
void ReadField(List<T>& values, std::string_view text, SceneObject& owner) {
    values.clear();
    for (const std::string& word : FieldWords(text)) {
        if (requires(T item) { item.Get(); } && word.ends_with('*')) {
            const SceneObject& parent = FindReferenced(word.substr(0, word.size() - 1), owner);
            for (const auto& child : parent.Children()) ReadField(values.emplace_back(), ".", *child);
        } else {
            ReadField(values.emplace_back(), word, owner);
        }
    }
}

} // namespace Tamberlis
