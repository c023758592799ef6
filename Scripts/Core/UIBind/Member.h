#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "Platform/Base/Color.h"
#include "Platform/Base/Geometry.h"
#include "Scripts/Core/UIBind/DataSet.h"

namespace Tamberlis::inline UIBind {

/// What a data set knows of each of its members.
class MemberBase {
public:
    /// The name must be a literal.
    MemberBase(DataSet* owner, std::string_view name) : owner(*owner), name(name) { owner->members.push_back(this); }
    MemberBase(const MemberBase&) = delete;
    virtual ~MemberBase() = default;

    std::string_view Name() const { return name; }
    virtual std::type_index DeclaredType() const = 0;
    virtual Object GetObject() const = 0;
    virtual void SetObject(const Object& value) = 0;

protected:
    DataSet& owner;

private:
    std::string_view name;
};

/// Whether writing b over a is no change. Vectors and colours have a tolerance.
template <class T>
bool IsSameValue(const T& a, const T& b) {
    return a == b;
}
bool IsSameValue(Vector2 a, Vector2 b);
bool IsSameValue(Vector3 a, Vector3 b);
bool IsSameValue(Color a, Color b);

/// A member of a data set. It reads and is written like a T, and a write that changes it is announced:
///
///     Member<bool> ActiveSignin{this, "ActiveSignin"};
///
/// Where the conversion does not apply, `member()` gives the value; `->` reaches into it. A text member also takes
/// nullptr: it then reads as empty, but is none by name and differs from the empty text.
template <class T>
class Member : public MemberBase {
    static constexpr bool IsText = std::is_same_v<T, std::string>;

public:
    using HeldType = T;

    Member(DataSet* owner, std::string_view name, T initial = {})
        : MemberBase(owner, name), value(std::move(initial)) {}

    operator const T&() const { return value; }
    operator std::string_view() const
        requires IsText
    {
        return value;
    }
    explicit operator bool() const
        requires Detail::SharedPointer<T>
    {
        return value != nullptr;
    }
    const T& operator()() const { return value; }
    decltype(auto) operator->() const {
        if constexpr (Detail::SharedPointer<T>)
            return (value);
        else
            return &value;
    }
    decltype(auto) operator*() const
        requires Detail::SharedPointer<T>
    {
        return *value;
    }
    bool IsNone() const
        requires IsText
    {
        return none;
    }

    Member& operator=(T newValue) {
        if (!none && IsSameValue(value, newValue)) return *this;
        Store(std::move(newValue));
        owner.InvokePropertyChange(Name(), value);
        return *this;
    }
    Member& operator=(const Member& other) {
        if (other.none)
            SetObject({});
        else
            *this = other.value;
        return *this;
    }
    template <std::same_as<std::nullptr_t> Null>
    Member& operator=(Null) {
        SetObject({});
        return *this;
    }
    template <class U>
    Member& operator+=(const U& amount) {
        return *this = static_cast<T>(value + amount);
    }
    template <class U>
    Member& operator-=(const U& amount) {
        return *this = static_cast<T>(value - amount);
    }

    /// These two write without announcing, as reading from JSON does.
    void Store(T newValue) {
        value = std::move(newValue);
        none = false;
    }
    void StoreNone() {
        value = {};
        none = IsText;
    }

    std::type_index DeclaredType() const override { return typeid(T); }
    Object GetObject() const override { return none ? Object() : Object(value); }

    void SetObject(const Object& given) override {
        if constexpr (IsText) {
            if (!given.HasValue()) return SetNone();
        } else if constexpr (std::is_enum_v<T>) {
            if (given.Is<int>()) return void(*this = static_cast<T>(given.As<int>()));
        }
        *this = given.As<T>();
    }

    // The standard text operators are templates, which no conversion reaches.
    template <std::convertible_to<std::string_view> Other>
        requires IsText && (!std::is_base_of_v<MemberBase, Other>)
    bool operator==(const Other& other) const {
        return value == std::string_view(other);
    }
    bool operator==(const Member& other) const
        requires std::is_class_v<T>
    {
        return value == other.value;
    }

private:
    void SetNone() {
        if (none) return;
        StoreNone();
        owner.InvokePropertyChange(Name(), Object());
    }

    T value;
    bool none = false;
};

} // namespace Tamberlis::inline UIBind
