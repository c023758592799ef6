/*
 * Converts values between the language's types in two ways and writes them as text. Cast returns a
 * value that already fits, wraps between machine numbers and hands the other cases to ChangeType,
 * which picks a conversion by the target's code, rounds and checks the range. Both replace an enum
 * by its underlying value first, and numbers travel between types as Wide.
 */
#include "Scripts/Expressions/Host/Conversion.h"

#include <cmath>
#include <limits>

#include "Platform/Base/DateTime.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Parse.h"
#include "Scripts/Expressions/Host/Decimal.h"
#include "Scripts/Expressions/Host/Guid.h"
#include "Scripts/Expressions/Host/HostTypes.h"

namespace Tamberlis::Expressions {
namespace {

/// It holds every machine number exactly.
using Wide = long double;

// A value without a type, such as an empty object, comes back unchanged.
Object Plain(const Object& value) {
    const Type type = HostTypes::OfValue(value);
    return type && type->IsEnum() ? type->Underlying(value) : value;
}

// The value must not be empty, since its type is read at once. Texts and decimals are read through
// their written form.
Wide NumberIn(const Object& value) {
    const TypeCode code = HostTypes::OfValue(value)->Code;
    if (IsMachineNumber(code)) return WithNumberType(code, [&](auto zero) { return Wide(value.As<decltype(zero)>()); });
    if (code == TypeCode::Boolean) return value.As<bool>();
    if (code == TypeCode::String || code == TypeCode::Decimal) return Parse<Wide>(TextOf(value));
    throw InvalidCast();
}

template <class T>
T Wrapped(Wide number) {
    if constexpr (std::is_floating_point_v<T>) return static_cast<T>(number);
    // What no integer can hold, not-a-number included, gives 0.
    if (!(number >= -0x1p63L && number < 0x1p64L)) return 0;
    // Negative numbers go through the signed type and the rest through the unsigned one, so that
    // the upper half of the 64-bit unsigned range survives. The second cast keeps the low bits:
    // for std::uint8_t, 300 gives 44 and -1 gives 255.
    return number < 0 ? static_cast<T>(static_cast<std::int64_t>(number))
                      : static_cast<T>(static_cast<std::uint64_t>(number));
}

template <class T>
T Checked(Wide number) {
    if constexpr (std::is_floating_point_v<T>) return static_cast<T>(number);
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    const Wide whole = std::nearbyint(number);
    // Tests the rounded number, so for a Byte 255.4 fits and 255.5 does not. The negated form also
    // makes not-a-number throw.
    if (!(whole >= std::numeric_limits<T>::lowest() && whole <= std::numeric_limits<T>::max())) throw OverflowError();
    return static_cast<T>(whole);
}

template <class T>
T Required(const std::optional<T>& read, const Object& from) {
    if (!read) throw FormatError("Cannot convert " + TextOf(from));
    return *read;
}

// The text "1" is refused although the number 1 gives true.
bool ToBoolean(const Object& value) {
    if (!value.Is<std::string>()) return NumberIn(value) != 0;
    const std::string word = Text::ToLower(Text::Trim(value.As<std::string>()));
    if (word != "true" && word != "false") throw FormatError("Not a Boolean: " + word);
    return word == "true";
}

char16_t OnlyCharacter(const std::string& text) {
    if (Text::Length(text) != 1) throw FormatError("Not one character: " + text);
    return Text::ToUtf16(text)[0];
}

} // namespace

Object Cast(const Object& given, Type target) {
    const bool takesNone = !target->IsValueType || HostTypes::IsNullable(target);
    if (!given.HasValue()) return takesNone ? Object() : throw NullReference();
    // Unwrapped only after the test for a missing value, which depends on the nullable form.
    if (HostTypes::IsNullable(target)) target = target->GenericArguments[0];
    if (target->IsAssignableFrom(HostTypes::OfValue(given))) return given;

    const Object value = Plain(given);
    const TypeCode from = HostTypes::OfValue(value)->Code;
    // Cast refuses these pairs, though ChangeType converts them. Boolean to Boolean has already
    // returned above.
    if (from == TypeCode::Boolean || (IsMachineNumber(from) && target->Code == TypeCode::Boolean)) throw InvalidCast();
    if (!IsMachineNumber(from) || !IsMachineNumber(target->Code)) return ChangeType(value, target);
    return WithNumberType(target->Code, [&](auto zero) { return Object(Wrapped<decltype(zero)>(NumberIn(value))); });
}

Object ChangeType(const Object& given, Type target) {
    if (target->Code == TypeCode::String) return TextOf(given);
    if (target->IsAssignableFrom(HostTypes::OfValue(given))) return given;
    // A missing value counts as 0, and so becomes false for a Boolean target.
    const Object value = given.HasValue() ? Plain(given) : Object(0);
    switch (target->Code) {
        case TypeCode::Object: throw InvalidCast();
        case TypeCode::Boolean: return ToBoolean(value);
        case TypeCode::Decimal: return Required(Decimal::TryParse(TextOf(value)), value);
        case TypeCode::DateTime: return Required(DateTime::TryParse(value.As<std::string>()), value);
        default: break;
    }
    // A text gives its single character, so "7" becomes the character '7', while the number 65
    // takes the line below and becomes 'A'.
    if (target->Code == TypeCode::Char && value.Is<std::string>()) return OnlyCharacter(value.As<std::string>());
    return WithNumberType(target->Code, [&](auto zero) { return Object(Checked<decltype(zero)>(NumberIn(value))); });
}

std::string TextOf(const Object& value) {
    if (const auto number = value.TryAs<Decimal>()) return number->ToString();
    if (const auto id = value.TryAs<Guid>()) return id->Digits;
    if (const auto span = value.TryAs<TimeSpan>()) {
        // Takes the sign off first, as otherwise each part would carry its own minus. Minus 26
        // hours is written "-1.02:00:00".
        const TimeSpan length{std::abs(span->Ticks)};
        return Format(length.Days() ? "{0}{1}.{2:00}:{3:00}:{4:00}" : "{0}{2:00}:{3:00}:{4:00}",
                      span->Ticks < 0 ? "-" : "", length.Days(), length.Hours(), length.Minutes(), length.Seconds());
    }
    return Plain(value).ToString();
}

} // namespace Tamberlis::Expressions
