#pragma once

#include <string>

#include "Scripts/Expressions/Host/HostTypes.h"

namespace Tamberlis::Expressions {

/// Questions about types; each may be asked of the absent type too.
struct TypeUtils {
    static bool IsNullableType(Type type) { return HostTypes::IsNullable(type); }
    static Type GetNonNullableType(Type type) { return IsNullableType(type) ? type->GenericArguments[0] : type; }

    /// The kind behind a nullable form; an enumeration counts as Object.
    static TypeCode KindOf(Type type) {
        const Type plain = GetNonNullableType(type);
        return plain && !plain->IsEnum() ? plain->Code : TypeCode::Object;
    }
    static bool IsNumericType(Type type) { return KindOf(type) >= TypeCode::Char && KindOf(type) <= TypeCode::Decimal; }
    static bool IsIntegralType(Type type) {
        return KindOf(type) >= TypeCode::SByte && KindOf(type) <= TypeCode::UInt64;
    }
    static bool IsSignedIntegralType(Type type) {
        using enum TypeCode;
        return List<TypeCode>{SByte, Int16, Int32, Int64}.Contains(KindOf(type));
    }
    static bool IsUnsignedIntegralType(Type type) { return IsIntegralType(type) && !IsSignedIntegralType(type); }
    static bool IsIntegerOrBool(Type type) { return IsIntegralType(type) || KindOf(type) == TypeCode::Boolean; }

    /// As messages show it: "Int32?" for a nullable form.
    static std::string GetTypeName(Type type) {
        return !type ? "null" : GetNonNullableType(type)->Name + (IsNullableType(type) ? "?" : "");
    }
};

} // namespace Tamberlis::Expressions
