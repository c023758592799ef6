#pragma once

#include "Scripts/Expressions/LiteExpression.h"

// What the operators make of their values. `type` is the static type of the left operand. A value of another kind
// throws InvalidCast, none where a value is needed NullReference, and a kind that the operator has no rule for Failure.
namespace Tamberlis::Expressions {

/// The arithmetic and bitwise operators. Integers wrap round; a division by zero fails.
Object Calculate(ExpressionType operation, Type type, const Object& left, const Object& right);
Object Negated(Type type, const Object& operand);
/// The four relations, given the static types of both sides; one with a nullable that has no value, on either side,
/// is false.
bool Relate(ExpressionType relation, Type leftType, Type rightType, const Object& left, const Object& right);
bool AreEqual(Type type, const Object& left, const Object& right);

} // namespace Tamberlis::Expressions
