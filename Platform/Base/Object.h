#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "Platform/Base/Failure.h"
#include "Platform/Base/Handle.h"
#include "Platform/Base/Ref.h"

namespace Tamberlis {

namespace Detail {
template <class T, template <class...> class Template>
constexpr bool IsInstanceOf = false;
template <template <class...> class Template, class... Args>
constexpr bool IsInstanceOf<Template<Args...>, Template> = true;

template <class T>
concept SharedPointer = IsInstanceOf<T, Ref> || IsInstanceOf<T, std::shared_ptr>;
template <class T>
concept SharedPolymorphic = SharedPointer<T> && std::is_base_of_v<Shareable, typename T::element_type>;
template <class T>
concept WeakHandle = IsInstanceOf<T, Handle>;
template <class T>
concept Optional = IsInstanceOf<T, std::optional>;

/// A type that is only a holder of a value, such as a data set's member, names that value's type `HeldType`.
template <class T>
concept Holder = requires { typename T::HeldType; };
} // namespace Detail

/// A type's name as written in the code, without namespaces.
std::string TypeName(std::type_index type);

/// The untyped value of events, data sets, screen parameters and expressions: a value with its type, or none.
///
/// Kinds are exact: an int is not an unsigned, and none is not an empty text. Every kind of text is held as
/// std::string. An empty Ref, Handle or std::optional is none. A Ref to a Shareable and a Handle can be read as any
/// class that their object has.
class Object {
public:
    Object() = default;
    Object(std::nullptr_t) {}

    template <class T>
        requires(!std::is_same_v<T, Object> && std::is_copy_constructible_v<T> && !Detail::Holder<T> &&
                 (!std::is_pointer_v<T> || std::is_convertible_v<T, const char*>))
    Object(T given) {
        Store(std::move(given));
    }

    template <Detail::Holder T>
    Object(const T& holder) : Object(static_cast<const T::HeldType&>(holder)) {}

    bool HasValue() const { return value.has_value(); }

    /// The type of the value: of the object itself for a Shareable or a Handle, and void for none.
    std::type_index Type() const;

    /// Whether there is a value and it can be read as a T.
    template <class T>
    bool Is() const {
        return TryAs<T>().has_value();
    }

    /// The value, when there is one and it is a T.
    template <class T>
    std::optional<T> TryAs() const;

    /// The value as a T; throws InvalidCast for another kind. None gives an empty Ref, Handle or std::optional, and
    /// throws NullReference for any other type.
    template <class T>
    T As() const;

    /// The number of a 32-bit enumeration value, which a 32-bit integer may stand for; nothing for any other value.
    std::optional<std::int32_t> EnumNumber() const {
        return enumNumber ? std::optional(enumNumber(value)) : std::nullopt;
    }

    /// The value as the user would read it; empty for none.
    std::string ToString() const;

    /// Values of one kind compare by value, shared objects by identity.
    bool Equals(const Object& other) const;
    // A template, so that comparing two things that merely convert to Object does not compile.
    template <std::same_as<Object> T>
    friend bool operator==(const T& a, const std::type_identity_t<T>& b) {
        return a.Equals(b);
    }

private:
    template <class T>
    void Store(T given);
    template <class T>
    void Hold(T given);
    [[noreturn]] void ThrowBadCast(std::type_index wanted) const;

    std::any value;
    bool (*equal)(const std::any&, const std::any&) = nullptr;
    std::int32_t (*enumNumber)(const std::any&) = nullptr;
};

template <class T>
void Object::Store(T given) {
    if constexpr (Detail::Optional<T>) {
        if (given) Store(std::move(*given));
    } else if constexpr (Detail::SharedPolymorphic<T>) {
        if (given) Hold(Ref<Shareable>(std::move(given)));
    } else if constexpr (Detail::SharedPointer<T>) {
        if (given) Hold(Ref<typename T::element_type>(std::move(given)));
    } else if constexpr (Detail::WeakHandle<T>) {
        if (given) Hold(Handle<Tracked>(given));
    } else if constexpr (std::is_pointer_v<T> || std::is_same_v<T, std::string_view>) {
        Hold(std::string(given));
    } else {
        Hold(std::move(given));
    }
}

template <class T>
void Object::Hold(T given) {
    value = std::move(given);
    equal = [](const std::any& a, const std::any& b) {
        // A container claims to be comparable even when its items are not.
        constexpr bool container = requires { typename T::value_type; } && !std::is_same_v<T, std::string>;
        if constexpr (!container && requires(const T& x) { x == x; }) {
            return bool(std::any_cast<const T&>(a) == std::any_cast<const T&>(b));
        } else {
            return &a == &b;
        }
    };
    if constexpr (std::is_enum_v<T> && sizeof(T) == sizeof(std::int32_t)) {
        enumNumber = [](const std::any& held) { return static_cast<std::int32_t>(std::any_cast<T>(held)); };
    }
}

template <class T>
std::optional<T> Object::TryAs() const {
    if constexpr (std::is_same_v<T, Object>) {
        if (HasValue()) return std::optional<T>(std::in_place, *this);
    } else if constexpr (Detail::Optional<T>) {
        if (auto inner = TryAs<typename T::value_type>()) return std::optional<T>(std::in_place, std::move(inner));
    } else if constexpr (Detail::SharedPolymorphic<T>) {
        const auto* shared = std::any_cast<Ref<Shareable>>(&value);
        if (auto cast = shared ? shared->TryAs<typename T::element_type>() : nullptr) return cast;
    } else if constexpr (Detail::SharedPointer<T>) {
        if (const auto* shared = std::any_cast<Ref<typename T::element_type>>(&value)) return *shared;
    } else if constexpr (Detail::WeakHandle<T>) {
        if (const auto* handle = std::any_cast<Handle<Tracked>>(&value)) {
            if (!*handle) return T();
            if (auto* cast = dynamic_cast<decltype(T().Get())>(handle->Get())) return T(cast);
        }
    } else if (const T* held = std::any_cast<T>(&value)) {
        return *held;
    }
    return std::nullopt;
}

template <class T>
T Object::As() const {
    if (auto result = TryAs<T>()) return std::move(*result);
    if constexpr (std::is_same_v<T, Object> || Detail::Optional<T> || Detail::SharedPointer<T> ||
                  Detail::WeakHandle<T>) {
        if (!HasValue()) return T();
    }
    ThrowBadCast(typeid(T));
}

} // namespace Tamberlis
