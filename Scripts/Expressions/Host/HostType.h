#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/Base/List.h"
#include "Platform/Base/Object.h"

namespace Tamberlis::Expressions {

struct HostType;
/// A type as expressions see it. Null is the absent type, that of the null literal.
using Type = const HostType*;

enum class TypeCode {
    Object,
    Boolean,
    Char,
    SByte,
    Byte,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Single,
    Double,
    Decimal,
    DateTime,
    String
};

struct ParameterInfo {
    Type ParameterType = nullptr;
    std::string Name;
    std::optional<Object> DefaultValue;
    bool IsOut = false;
    /// It stands for a variable list of arguments, which a caller passes as an array.
    bool IsParamArray = false;
};

/// A method, an indexer, or a field or property, which has no parameters.
struct MemberInfo {
    std::string Name;
    bool IsStatic = false;
    /// It may mention generic parameters, which a call infers.
    Type ResultType = nullptr;
    List<ParameterInfo> Parameters;
    std::function<Object(const Object& instance, const List<Object>& arguments)> Invoke;
    bool IsExtension = false;
};

/// What the language knows of a type of the app. Only the members that it declares itself are listed.
struct HostType {
    /// Without namespace; an instance of a generic type has its definition's.
    std::string Name;
    /// An enumeration has that of its underlying integer.
    TypeCode Code = TypeCode::Object;
    bool IsValueType = false;
    bool IsInterface = false;
    bool IsGenericParameter = false;
    /// It has static functions only.
    bool IsStaticHolder = false;

    Type Base = nullptr;
    List<Type> Interfaces;
    Type GenericDefinition = nullptr;
    List<Type> GenericArguments;
    /// For an array.
    Type ElementType = nullptr;
    int Rank = 0;

    List<MemberInfo> Properties;
    List<MemberInfo> Methods;
    List<MemberInfo> Indexers;

    // What can be done with its values; each is empty where it cannot.
    /// Negative, zero or positive.
    std::function<int(const Object&, const Object&)> Compare;
    /// Its own equality operator, in place of identity.
    std::function<bool(const Object&, const Object&)> Equality;
    std::function<List<Object>(const Object&)> Items;
    /// The integer behind a value of an enumeration.
    std::function<Object(const Object&)> Underlying;

    bool IsEnum() const { return static_cast<bool>(Underlying); }
    bool ContainsGenericParameters() const;
    /// By identity, as a base class or as an interface; the root type takes everything but the absent type.
    bool IsAssignableFrom(Type source) const;
};

/// A value that tells its own type, as arrays and functions do.
struct HostValue : Shareable {
    explicit HostValue(Type type) : OwnType(type) {}

    Type OwnType;
};

/// An array of any rank; the last index runs fastest.
struct HostArray : HostValue {
    /// Without lengths it has one dimension.
    HostArray(Type elementType, List<Object> items, List<int> lengths = {});

    /// Throws IndexOutOfRange.
    const Object& At(const List<int>& indexes) const;

    List<Object> Items;
    List<int> Lengths;
};

} // namespace Tamberlis::Expressions
