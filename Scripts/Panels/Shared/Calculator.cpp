/*
 * Adds and subtracts typed amounts in whole cents, so that sums gather no binary rounding errors.
 * Finished operands stay as text and are converted again for each sum. The shown text is either
 * the operand being typed or, while `afterOperator` is set, the running sum; the flag decides
 * whether the next key starts a new operand.
 */
#include "Scripts/Panels/Shared/Calculator.h"

#include <algorithm>
#include <cmath>

#include "Platform/Base/Format.h"
#include "Platform/Base/Parse.h"

namespace Tamberlis::Panels {
namespace {

/// Far beyond what can be typed, and far enough below the limit of Cents to be added to.
constexpr double MostCents = 1e17;

// Gives 50 as "5" and 5 as "05", so 1250 cents become "12.5" and 1205 become "12.05".
std::string NormalizeDecimal(Cents rest) {
    return rest % 10 == 0 ? ToText(rest / 10) : FormatNumber(rest, "00");
}

} // namespace

Cents Calculator::TextToValue(std::string text) {
    if (text.ends_with('.')) text.pop_back();
    const double cents = TryParse<double>(text).value_or(0) * DECIMAL_MULTIPLIER;
    // Rounds, since truncating would lose a cent: 0.29 * 100 is slightly below 29 in binary.
    return std::llrint(std::clamp(cents, -MostCents, MostCents));
}

std::string Calculator::ValueToText(Cents value) {
    if (value < 0) return "-" + ValueToText(-value);
    const std::string whole = ToText(value / DECIMAL_MULTIPLIER);
    const Cents rest = value % DECIMAL_MULTIPLIER;
    return rest == 0 ? whole : whole + "." + NormalizeDecimal(rest);
}

std::string Calculator::Process() const {
    std::string process;
    for (const Operand& operand : operands) process += operand.Text + operand.Sign;
    return process;
}

std::optional<Cents> Calculator::Result() const {
    // A lone "0" counts as untouched, but "0" after an operator is an operand and gives a result.
    if (shown.empty() || (shown == "0" && operands.empty())) return std::nullopt;
    return Sum(afterOperator ? 0 : TextToValue(shown));
}

void Calculator::Press(char key) {
    if (key == '+' || key == '-') return PressOperator(key);
    if (afterOperator) shown = "0";
    afterOperator = false;
    key == '.' ? PressDot() : PressNumber(key);
}

void Calculator::Delete() {
    if (!afterOperator && shown != "0") {
        if (!shown.empty()) shown.pop_back();
        if (shown.empty() || shown == "-") shown = "0";
    } else if (!operands.empty()) {
        // The trip through cents tidies the restored operand, so "1.50" comes back as "1.5".
        shown = ValueToText(TextToValue(operands.back().Text));
        operands.pop_back();
        afterOperator = false;
    }
}

void Calculator::PressNumber(char digit) {
    const auto point = shown.find('.');
    // The difference counts the point too: for "1.25" it is 3, and a third decimal is refused.
    if (point != std::string::npos && shown.size() - point > DECIMAL_LENGTH) return;
    if (shown.size() >= INTEGER_LENGTH) return;
    if (shown == "0") shown.clear();
    shown += digit;
}

void Calculator::PressOperator(char sign) {
    // A second operator in a row only replaces the sign. The flag is set only while an operand is
    // stored, so back() exists.
    if (!afterOperator) operands.push_back({shown});
    operands.back().Sign = sign;
    afterOperator = true;
    shown = ValueToText(Sum());
}

void Calculator::PressDot() {
    if (shown.find('.') == std::string::npos) shown += '.';
}

Cents Calculator::Sum(Cents next) const {
    Cents total = 0;
    int factor = 1;
    for (const Operand& operand : operands) {
        // Each sign applies to the operand after it: "5-", "2+" and a next of 1 give 5 - 2 + 1 =
        // 4.
        total += factor * TextToValue(operand.Text);
        factor = operand.Sign == '+' ? 1 : -1;
    }
    return total + factor * next;
}

} // namespace Tamberlis::Panels
