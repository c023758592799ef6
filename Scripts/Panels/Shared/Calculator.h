#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Base/List.h"

namespace Tamberlis::Panels {

using Cents = std::int64_t;

/// The adding machine behind a keypad: amounts joined by plus and minus, from left to right.
class Calculator {
public:
    /// A digit is refused once the operand has so many characters, or so many decimals.
    static constexpr int INTEGER_LENGTH = 12;
    static constexpr int DECIMAL_LENGTH = 2;
    static constexpr int DECIMAL_MULTIPLIER = 100;

    /// A text that is no number counts as 0.
    static Cents TextToValue(std::string text);
    /// Without trailing zeros.
    static std::string ValueToText(Cents value);

    explicit Calculator(std::string amount = "0") : shown(std::move(amount)) {}

    /// The operand being typed or, right after an operator, the running result.
    const std::string& Shown() const { return shown; }
    /// The finished operands as they were typed, each with its operator.
    std::string Process() const;
    /// Ignores a pending operator. Nothing while no amount has been typed.
    std::optional<Cents> Result() const;

    /// A digit, '+', '-' or '.'.
    void Press(char key);
    /// Takes back a character, or else the last operator.
    void Delete();

private:
    struct Operand {
        std::string Text;
        /// The operator that follows it.
        char Sign = '+';
    };

    void PressNumber(char digit);
    void PressOperator(char sign);
    void PressDot();
    /// The finished operands, with `next` behind the last operator.
    Cents Sum(Cents next = 0) const;

    std::string shown;
    List<Operand> operands;
    bool afterOperator = false;
};

} // namespace Tamberlis::Panels
