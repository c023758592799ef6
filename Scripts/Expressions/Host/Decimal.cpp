/*
 * Reads decimal numbers into strings of digits and compares them as text, so nothing is lost to
 * binary fractions. TryParse brings each number to one form, without outer zeros or a negative
 * zero, and both the equality and the ordering depend on that form.
 */
#include "Scripts/Expressions/Host/Decimal.h"

#include <algorithm>
#include <tuple>

#include "Platform/Base/Parse.h"

namespace Tamberlis::Expressions {
namespace {

constexpr int MostDecimals = 28;

} // namespace

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    // Serves only to check the syntax; the double itself is dropped.
    if (!Tamberlis::TryParse<double>(text)) return std::nullopt;
    const auto parts = Text::Split(Text::ToLower(Text::Trim(text)), 'e');
    const auto exponent = parts.Count() > 1 ? Tamberlis::TryParse<short>(parts[1]) : short{0};
    if (!exponent) return std::nullopt;

    std::string digits = parts[0].substr(parts[0].find_first_not_of("+-"));
    // Where the point falls among the digits once the exponent is applied: "1.25e-3" gives 1 - 3 =
    // -2, so two zeros go in front and the fraction becomes "00125".
    const int point = static_cast<int>(std::min(digits.find('.'), digits.size())) + *exponent;
    std::erase(digits, '.');
    digits = std::string(std::max(0, -point), '0') + digits + std::string(std::max(0, point), '0');

    Decimal number;
    number.whole = digits.substr(0, std::max(0, point));
    // Cuts off further decimals without rounding.
    number.fraction = digits.substr(number.whole.size(), MostDecimals);
    number.whole.erase(0, number.whole.find_first_not_of('0'));
    number.fraction.erase(number.fraction.find_last_not_of('0') + 1);
    number.negative = parts[0].starts_with('-') && number != Decimal();
    return number.whole.size() > MostDecimals + 1 ? std::nullopt : std::optional(number);
}

std::string Decimal::ToString() const {
    return (negative ? "-" : "") + (whole.empty() ? "0" : whole) + (fraction.empty() ? "" : ".") + fraction;
}

double Decimal::ToDouble() const {
    return Parse<double>(ToString());
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const {
    if (negative != other.negative) return other.negative <=> negative;
    // Without leading zeros the longer whole part is the larger, and equal lengths compare digit
    // by digit.
    const auto size = [](const Decimal& number) {
        return std::tuple(number.whole.size(), number.whole, number.fraction);
    };
    return negative ? size(other) <=> size(*this) : size(*this) <=> size(other);
}

} // namespace Tamberlis::Expressions
