/*
 * Decides which conversions an expression may make unasked, applies them to nodes, and ranks them
 * for overload resolution. IsCompatibleWith says whether one type fits another, PromoteExpression
 * answers with a converted node or null, and CompareConversions tells which of two targets suits a
 * source better.
 */
#include "Scripts/Expressions/Promotion.h"

#include "Scripts/Expressions/TypeUtils.h"

namespace Tamberlis::Expressions {
namespace {

// Depends on TypeCode rising with the range of the types, an unsigned type after the signed one of
// its size. UInt32 to Int64 widens; Int32 to UInt32 passes the order but fails on the sign.
bool Widens(Type source, Type target) {
    const TypeCode from = TypeUtils::KindOf(source);
    const TypeCode to = TypeUtils::KindOf(target);
    if (from == TypeCode::Single) return to == TypeCode::Double;
    if (!TypeUtils::IsIntegralType(source) || !TypeUtils::IsNumericType(target) || to <= from) return false;
    return TypeUtils::IsUnsignedIntegralType(source) || !TypeUtils::IsUnsignedIntegralType(target);
}

// 1 when just the first holds, -1 when just the second does, otherwise 0.
int Prefer(bool first, bool second) {
    return first - second;
}

} // namespace

bool IsCompatibleWith(Type source, Type target) {
    if (!source || !target) return false;
    if (!target->IsValueType) return target->IsAssignableFrom(source);
    // An int? may be null, which an int cannot hold; the reverse, int to int?, passes below.
    if (TypeUtils::IsNullableType(source) && !TypeUtils::IsNullableType(target)) return false;
    return TypeUtils::GetNonNullableType(source) == TypeUtils::GetNonNullableType(target) || Widens(source, target);
}

Node PromoteExpression(const Node& node, Type target, bool exact) {
    if (node->Type == target) return node;
    if (!target) return nullptr;
    if (node == ParserConstants::NullLiteralExpression() &&
        (!target->IsValueType || TypeUtils::IsNullableType(target))) {
        return LiteExpression::Constant({});
    }
    // Converting to the actual generic type that the node's type has or implements lets
    // ExtractActualGenericArguments pair the type arguments by index.
    if (target->GenericDefinition && target->ContainsGenericParameters()) {
        const Type found = FindAssignableGenericType(node->Type, target->GenericDefinition);
        return found ? LiteExpression::Convert(node, found) : nullptr;
    }
    if (!IsCompatibleWith(node->Type, target)) return nullptr;
    return target->IsValueType || exact ? LiteExpression::Convert(node, target) : node;
}

// Positive when first is better, negative when second is. The earliest ranking that is not 0
// decides: for an Int32, neither Int64 nor UInt64 widens to the other, and the last ranking
// prefers the signed Int64.
int CompareConversions(Type source, Type first, Type second) {
    if (first == second) return 0;
    const int rankings[] = {
        Prefer(source == first, source == second),
        Prefer(first->IsAssignableFrom(source), second->IsAssignableFrom(source)),
        Prefer(IsCompatibleWith(first, second), IsCompatibleWith(second, first)),
        Prefer(TypeUtils::IsSignedIntegralType(first) && TypeUtils::IsUnsignedIntegralType(second),
               TypeUtils::IsSignedIntegralType(second) && TypeUtils::IsUnsignedIntegralType(first)),
    };
    for (const int ranking : rankings) {
        if (ranking != 0) return ranking;
    }
    return 0;
}

// Goes from the type to its bases, so the nearest match wins; on each type, the interfaces are
// tried before the type itself.
Type FindAssignableGenericType(Type given, Type definition) {
    for (Type type = given; type; type = type->Base) {
        for (const Type implemented : type->Interfaces) {
            if (implemented->GenericDefinition == definition) return implemented;
        }
        if (type->GenericDefinition == definition) return type;
    }
    return nullptr;
}

} // namespace Tamberlis::Expressions
