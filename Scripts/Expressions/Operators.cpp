/*
 * Computes what operators yield for values whose types are known only at run time. Calculate and
 * Negated turn the static type into a kind, and WithNumberType picks the C++ type in which Compute
 * then works. Relate and AreEqual instead use the comparison functions stored in the type
 * descriptions.
 */
#include "Scripts/Expressions/Operators.h"

#include <cmath>
#include <limits>

#include "Scripts/Expressions/Host/Conversion.h"
#include "Scripts/Expressions/TypeUtils.h"

namespace Tamberlis::Expressions {
namespace {

using enum ExpressionType;

template <class T>
T Bitwise(ExpressionType operation, T a, T b) {
    switch (operation) {
        case And: return a & b;
        case Or: return a | b;
        case ExclusiveOr: return a ^ b;
        default: throw Failure();
    }
}

template <class T>
T Divisor(T dividend, T divisor) {
    if (divisor == 0) throw Failure("Attempted to divide by zero.");
    // The smallest Int32 divided by -1 would be 2147483648, one more than the type holds, and C++
    // leaves both / and % undefined there. The test for signedness keeps unsigned types out, where
    // T(-1) is the largest value.
    if (std::is_signed_v<T> && dividend == std::numeric_limits<T>::min() && divisor == T(-1)) throw OverflowError();
    return divisor;
}

template <std::integral T>
T Compute(ExpressionType operation, T a, T b) {
    using Bits = std::make_unsigned_t<T>;
    switch (operation) {
        // Unsigned arithmetic wraps where signed overflow would be undefined: 2147483647 + 1 gives
        // -2147483648. The operands must arrive widened, as the unary plus of the callers ensures,
        // because C++ would promote a 16-bit unsigned type back to a signed int.
        case Add: return static_cast<T>(Bits(a) + Bits(b));
        case Subtract: return static_cast<T>(Bits(a) - Bits(b));
        case Multiply: return static_cast<T>(Bits(a) * Bits(b));
        case Divide: return a / Divisor(a, b);
        case Modulo: return a % Divisor(a, b);
        default: return Bitwise(operation, a, b);
    }
}

template <std::floating_point T>
T Compute(ExpressionType operation, T a, T b) {
    switch (operation) {
        case Add: return a + b;
        case Subtract: return a - b;
        case Multiply: return a * b;
        // No check as for integers: dividing by zero follows IEEE rules and gives an infinity or
        // NaN.
        case Divide: return a / b;
        case Modulo: return std::fmod(a, b);
        default: throw Failure();
    }
}

/// The kind that operators go by; a nullable form has no rules.
TypeCode OperandKind(Type type) {
    const TypeCode kind = TypeUtils::IsNullableType(type) ? TypeCode::Object : TypeUtils::KindOf(type);
    if (kind == TypeCode::Char) throw Failure();
    return kind;
}

std::string TextOrEmpty(const Object& value) {
    // No value counts as empty text, so "a" + null is "a".
    return value.As<std::optional<std::string>>().value_or("");
}

} // namespace

Object Calculate(ExpressionType operation, Type type, const Object& left, const Object& right) {
    const TypeCode kind = OperandKind(type);
    if (kind == TypeCode::String && operation == Add) return TextOrEmpty(left) + TextOrEmpty(right);
    // Only And, Or and ExclusiveOr work on Booleans; Bitwise throws Failure for the rest.
    if (kind == TypeCode::Boolean) return Bitwise(operation, left.As<bool>(), right.As<bool>());
    // The unary plus widens the 8- and 16-bit kinds.
    return WithNumberType(kind, [&]<class T>(T) { return Object(Compute(operation, +left.As<T>(), +right.As<T>())); });
}

Object Negated(Type type, const Object& operand) {
    if (TypeUtils::IsUnsignedIntegralType(type)) throw Failure();
    return WithNumberType(OperandKind(type), [&]<class T>(T) {
        const auto value = +operand.As<T>();
        // Multiplying reuses the wrapping of Compute, so the smallest Int32 negates to itself. An
        // SByte of -128 was widened before and gives 128.
        return Object(Compute(Multiply, value, static_cast<decltype(value)>(-1)));
    });
}

bool Relate(ExpressionType relation, Type leftType, Type rightType, const Object& left, const Object& right) {
    if (!left.HasValue() || !right.HasValue()) {
        // Even null <= null is false here, although AreEqual finds two missing values equal.
        if (TypeUtils::IsNullableType(leftType) || TypeUtils::IsNullableType(rightType)) return false;
        throw NullReference();
    }
    const Type actual = HostTypes::OfValue(left);
    if (actual->IsEnum() && actual == HostTypes::OfValue(right)) {
        // Both values are present at this point, so the static types are no longer needed and the
        // integers are compared by their own type.
        return Relate(relation, nullptr, nullptr, actual->Underlying(left), actual->Underlying(right));
    }
    if (!actual->Compare) throw InvalidCast();
    const int order = actual->Compare(left, right);
    switch (relation) {
        case GreaterThan: return order > 0;
        case GreaterThanOrEqual: return order >= 0;
        case LessThan: return order < 0;
        // Stands for LessThanOrEqual; callers must pass one of the four relations, as another kind
        // would end up here too.
        default: return order <= 0;
    }
}

bool AreEqual(Type type, const Object& left, const Object& right) {
    // The type's own operator is asked only when the left side has a value, but the right side it
    // receives may have none.
    return left.HasValue() && type && type->Equality ? type->Equality(left, right) : left.Equals(right);
}

} // namespace Tamberlis::Expressions
