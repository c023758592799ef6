#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Tamberlis::Expressions {

/// An exact decimal number of at most 28 decimals. Expressions compare and convert these, but do no arithmetic on them.
class Decimal {
public:
    /// Takes a sign, a point and an exponent; nothing for another text or a number of more than 29 whole digits.
    static std::optional<Decimal> TryParse(std::string_view text);

    std::string ToString() const;
    double ToDouble() const;

    bool operator==(const Decimal&) const = default;
    std::strong_ordering operator<=>(const Decimal& other) const;

private:
    bool negative = false;
    /// Without leading zeros, and without trailing ones.
    std::string whole, fraction;
};

} // namespace Tamberlis::Expressions
