#pragma once

#include <cstdint>
#include <string>

#include "Scripts/Expressions/Host/HostType.h"

namespace Tamberlis::Expressions {

/// Whether it is Char, an integer kind, Single or Double.
constexpr bool IsMachineNumber(TypeCode code) {
    return code >= TypeCode::Char && code <= TypeCode::Double;
}

/// Calls the visitor with a zero of the C++ type of that kind, which must be a machine number's.
template <class Visitor>
auto WithNumberType(TypeCode code, Visitor visit) {
    switch (code) {
        case TypeCode::Char: return visit(char16_t());
        case TypeCode::SByte: return visit(std::int8_t());
        case TypeCode::Byte: return visit(std::uint8_t());
        case TypeCode::Int16: return visit(std::int16_t());
        case TypeCode::UInt16: return visit(std::uint16_t());
        case TypeCode::Int32: return visit(std::int32_t());
        case TypeCode::UInt32: return visit(std::uint32_t());
        case TypeCode::Int64: return visit(std::int64_t());
        case TypeCode::UInt64: return visit(std::uint64_t());
        case TypeCode::Single: return visit(float());
        case TypeCode::Double: return visit(double());
        default: throw Failure();
    }
}

/// A cast. Between numbers it checks no range: it keeps the low bits, and cuts a fraction off.
Object Cast(const Object& value, Type target);

/// The general conversion, as the functions of Convert make it: it also reads and writes texts, rounds a fraction, and
/// throws OverflowError for a number that does not fit.
Object ChangeType(const Object& value, Type target);

/// Object::ToString, and that of the language's own kinds.
std::string TextOf(const Object& value);

} // namespace Tamberlis::Expressions
