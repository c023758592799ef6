/*
 * Turns numbers into text, either in the general form or by a pattern. For a pattern, the value
 * becomes Digits and the pattern a Shape, and Write joins the two; integers share this path except
 * in hexadecimal. Rounding by pattern happens on the decimal digits, whereas Round and RoundToInt
 * work on the double itself.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "Platform/Base/Format.h"
#include "Platform/Base/Parse.h"

namespace Tamberlis {
namespace {

// The double nearest to 2.675 lies slightly below it; cut to 15 significant digits it reads
// 2.67500000000000 again, so the half is seen as a half.
constexpr int DoubleDigits = 15;
constexpr int FloatDigits = 7;

/// A number as decimal digits. Rounding these, not the binary value, is what makes 2.675 come out as 2.68.
struct Digits {
    bool Negative = false;
    // Holds neither sign nor point: 2.675 is "267500000000000" with Point 1, and 0.05 is
    // "500000000000000" with Point -1.
    std::string Text;
    /// How many of the digits stand before the point; may be negative or beyond their end.
    int Point = 0;

    // Places beyond either end read as zeros, which lets Range pad a number on both sides.
    char At(int index) const { return index >= 0 && index < std::ssize(Text) ? Text[index] : '0'; }
    bool IsZero() const { return Text.find_first_not_of('0') == std::string::npos; }

    std::string Range(int from, int to) const {
        std::string range;
        for (int index = from; index < to; ++index) range += At(index);
        return range;
    }

    void RoundTo(int decimals) {
        // The first dropped digit decides. For 2.675 to two decimals three digits are kept, the
        // next is 5, and "267" becomes "268".
        int kept = Point + decimals;
        const bool up = At(kept) >= '5';
        Text = Range(0, kept);
        if (!up) return;
        while (kept > 0 && Text[kept - 1] == '9') Text[--kept] = '0';
        if (kept > 0) {
            ++Text[kept - 1];
        } else {
            // The carry ran past the first digit, or no digit was kept: 9.99 to one decimal turns
            // "99" into "100" with Point 2, which is 10.0.
            Text.insert(0, "1");
            ++Point;
        }
    }
};

/// What a pattern asks for.
struct Shape {
    std::string Prefix;
    std::string Suffix;
    // The default writes 0.5 as "0.50" under "F2"; "#.##" sets it to 0 and gives ".5".
    int WholeDigits = 1;
    int FewestDecimals = 0;
    int MostDecimals = 0;
    bool Grouped = false;
};

// Takes the scientific form apart: the leading digit, the digits after the point, and the exponent
// plus one as Point. The value must be finite, which ByPattern ensures.
Digits DigitsOf(double value, int significant) {
    const std::string text = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    return {value < 0, text[0] + text.substr(2, significant - 1), std::stoi(text.substr(text.find('e') + 1)) + 1};
}

bool IsLetterPattern(std::string_view pattern) {
    return !pattern.empty() && std::isalpha(static_cast<unsigned char>(pattern[0]));
}

// A bare letter takes the fallback: two decimals for "F", one digit for "D" or "X".
int CountIn(std::string_view letterPattern, int fallback) {
    return letterPattern.size() > 1 ? Parse<std::uint8_t>(letterPattern.substr(1)) : fallback;
}

Shape LetterShape(std::string_view pattern) {
    const int decimals = CountIn(pattern, 2);
    switch (std::toupper(pattern[0])) {
        case 'D': return {.WholeDigits = CountIn(pattern, 1)};
        case 'F': return {.FewestDecimals = decimals, .MostDecimals = decimals};
        case 'N': return {.FewestDecimals = decimals, .MostDecimals = decimals, .Grouped = true};
        case 'P': return {.Suffix = "%", .FewestDecimals = decimals, .MostDecimals = decimals, .Grouped = true};
        default: throw FormatError("Unknown number pattern: " + std::string(pattern));
    }
}

// The stretch from the first to the last of "0#." describes the number, and what surrounds it is
// copied as it stands. "#,##0.0%" gives one whole digit at least, grouping, one decimal and the
// suffix "%".
Shape DigitShape(std::string_view pattern) {
    const auto first = pattern.find_first_of("0#.");
    if (first == std::string_view::npos) throw FormatError("Unknown number pattern: " + std::string(pattern));
    const auto end = pattern.find_last_of("0#.") + 1;
    const auto point = std::min(pattern.find('.'), end);
    const auto whole = pattern.substr(first, point - first);
    const auto fraction = point < end ? pattern.substr(point + 1, end - point - 1) : std::string_view();
    return {.Prefix = std::string(pattern.substr(0, first)),
            .Suffix = std::string(pattern.substr(end)),
            .WholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .FewestDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
            .MostDecimals = static_cast<int>(fraction.size()),
            .Grouped = whole.find(',') != std::string_view::npos};
}

std::string WholePart(const Digits& digits, const Shape& shape) {
    std::string whole = digits.Range(0, digits.Point);
    // Clears the whole part altogether for 0.5; the padding below then restores as many zeros as
    // the shape wants.
    whole.erase(0, whole.find_first_not_of('0'));
    if (std::ssize(whole) < shape.WholeDigits) whole.insert(0, shape.WholeDigits - whole.size(), '0');
    if (shape.Grouped) {
        // Going from the right keeps the remaining positions valid: 1234567 gets commas at 4 and
        // then at 1.
        for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, ",");
    }
    return whole;
}

std::string Write(Digits digits, const Shape& shape) {
    // A percentage moves the point before rounding, so 0.1234 under "0.0%" becomes 12.34 and then
    // "12.3%".
    if (shape.Suffix.find('%') != std::string::npos) digits.Point += 2;
    digits.RoundTo(shape.MostDecimals);
    std::string fraction = digits.Range(digits.Point, digits.Point + shape.MostDecimals);
    while (std::ssize(fraction) > shape.FewestDecimals && fraction.back() == '0') fraction.pop_back();
    // The sign is settled after rounding, so -0.001 under "0.00" gives "0.00".
    return (digits.Negative && !digits.IsZero() ? "-" : "") + shape.Prefix + WholePart(digits, shape) +
           (fraction.empty() ? "" : ".") + fraction + shape.Suffix;
}

Shape ShapeOf(std::string_view pattern) {
    return IsLetterPattern(pattern) ? LetterShape(pattern) : DigitShape(pattern);
}

std::string General(double value, int significant) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // The comparison also catches negative zero, which would otherwise keep its sign.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significant);
}

std::string ByPattern(double value, int significant, std::string_view pattern) {
    if (pattern.empty() || !std::isfinite(value)) return General(value, significant);
    return Write(DigitsOf(value, significant), ShapeOf(pattern));
}

} // namespace

std::string ToText(double value) {
    return General(value, DoubleDigits);
}

std::string ToText(float value) {
    return General(value, FloatDigits);
}

std::string FormatNumber(double value, std::string_view pattern) {
    return ByPattern(value, DoubleDigits, pattern);
}

std::string FormatNumber(float value, std::string_view pattern) {
    return ByPattern(value, FloatDigits, pattern);
}

std::string FormatInteger(std::int64_t value, std::string_view pattern) {
    if (pattern.empty()) return ToText(value);
    // Hexadecimal bypasses Shape, whose digits are decimal; 255 under "X4" gives "00FF".
    if (pattern[0] == 'X') return fmt::format("{:0{}X}", value, CountIn(pattern, 1));
    if (pattern[0] == 'x') return fmt::format("{:0{}x}", value, CountIn(pattern, 1));
    // Dropping the minus from the text avoids negating the value, which would overflow for the
    // smallest 64-bit integer.
    const std::string text = ToText(value).substr(value < 0);
    return Write({value < 0, text, static_cast<int>(text.size())}, ShapeOf(pattern));
}

double Round(double value, int decimals) {
    // Beyond this a double has no decimals left, and scaling it could overflow.
    if (std::abs(value) >= 1e16) return value;
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Not-a-number is handled first because it has no int to convert to. Clamping comes before the
    // cast, so 3e9 gives 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(Round(value), Limits::min(), Limits::max()));
}

} // namespace Tamberlis
