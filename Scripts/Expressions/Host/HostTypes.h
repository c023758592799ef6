#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "Scripts/Expressions/Host/HostType.h"

namespace Tamberlis::Expressions {

// The three holders of static functions.
struct Math {};
struct Convert {};
struct Enumerable {};

/// The types that expressions can use; each is described once and lasts for the run.
/// A value of a nullable form is held as the plain value, or as none.
class HostTypes {
public:
    /// A type that nobody has described is a class without members of its own.
    static Type Of(std::type_index type) { return &Edit(type); }
    template <class T>
    static Type Of() {
        if constexpr (Detail::Optional<T>)
            return Nullable(Of<typename T::value_type>());
        else
            return Of(typeid(T));
    }
    /// The absent type for none.
    static Type OfValue(const Object& value);

    /// The description of a type, to add to.
    static HostType& Edit(std::type_index type);
    /// The description of a type that has no counterpart in the code.
    static HostType& Add(std::string name);

    static Type Nullable(Type valueType);
    /// The interface of a sequence of that type.
    static Type SequenceOf(Type item);
    static Type ArrayOf(Type element, int rank = 1);
    static Type GenericParameter(const std::string& name);
    /// An instance of the same generic type with another argument.
    static Type WithArgument(Type generic, Type argument);
    static bool IsNullable(Type type);

    template <class Enum>
    static void DescribeEnum() {
        HostType& type = Edit(typeid(Enum));
        type.IsValueType = true;
        type.Code = Of<std::underlying_type_t<Enum>>()->Code;
        type.Underlying = [](const Object& value) { return Object(std::underlying_type_t<Enum>(value.As<Enum>())); };
    }
};

/// Describes the primitive types, Math, Convert and Enumerable. HostTypes does so at its first use.
void DescribeBuiltInTypes();

namespace Signature {

template <class Result, class... Args>
MemberInfo Describe(std::string name, bool isStatic, std::function<Result(Args...)> function) {
    List<ParameterInfo> parameters{ParameterInfo{HostTypes::Of<std::remove_cvref_t<Args>>()}...};
    if (!isStatic) parameters.RemoveAt(0);
    const auto invoke = [function, isStatic](const Object& instance, List<Object> arguments) {
        if (!isStatic) arguments.Insert(0, instance);
        return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            return Object(function(arguments[Index].template As<std::remove_cvref_t<Args>>()...));
        }(std::index_sequence_for<Args...>());
    };
    return {std::move(name), isStatic, HostTypes::Of<Result>(), parameters, invoke};
}

} // namespace Signature

/// A member, with the types of the callable, whose first parameter is the instance.
template <class Callable>
MemberInfo Instance(std::string name, Callable callable) {
    return Signature::Describe(std::move(name), false, std::function(callable));
}

template <class Callable>
MemberInfo Static(std::string name, Callable callable) {
    return Signature::Describe(std::move(name), true, std::function(callable));
}

/// A function as a value, which expressions call through its method Invoke.
template <class Callable>
Object FunctionValue(Callable callable) {
    HostType& type = HostTypes::Add("Func");
    type.Methods = {Static("Invoke", callable)};
    type.Methods[0].IsStatic = false;
    return New<HostValue>(&type);
}

} // namespace Tamberlis::Expressions
