#pragma once

#include "Scripts/Expressions/LiteExpression.h"

// The conversions that the parser makes without being asked.
namespace Tamberlis::Expressions {

/// Whether a value of the source type converts to the target implicitly.
bool IsCompatibleWith(Type source, Type target);

/// The node as one of that type; none when it does not convert. Unless `exact`, a reference is left as it is.
Node PromoteExpression(const Node& node, Type target, bool exact);

/// 1 when converting the source to the first type is better, -1 when to the second, and 0 when neither is.
int CompareConversions(Type source, Type first, Type second);

/// The instance of the generic definition that the type is, inherits or implements; or null.
Type FindAssignableGenericType(Type given, Type definition);

} // namespace Tamberlis::Expressions
