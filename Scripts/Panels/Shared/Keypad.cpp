/*
 * Passes key presses to the calculator and copies its texts to the view model after each change.
 * Amounts leave as yuan, converted from the calculator's cents.
 */
#include "Scripts/Panels/Shared/Keypad.h"

namespace Tamberlis::Panels {

void Keypad::Open(std::string amount, std::string remark) {
    if (model->ListCounter->Count() == 0) ListCounterGenerate();
    calculator = Calculator(std::move(amount));
    model->InputRemark->SetText(std::move(remark));
    Show();
}

void Keypad::BtnCounterDelete() {
    calculator.Delete();
    Show();
}

std::optional<double> Keypad::Result() const {
    const auto cents = calculator.Result();
    if (!cents) return std::nullopt;
    return static_cast<double>(*cents) / Calculator::DECIMAL_MULTIPLIER;
}

std::optional<double> Keypad::PositiveResult() {
    const auto amount = Result();
    if (!amount || *amount > 0) return amount;
    const std::string process = calculator.Process();
    // A calculation begun with an operator on the initial 0 has the result 0 but is kept, so
    // typing can go on. Others, such as 5-8, are cleared along with the remark.
    const bool onlyBegun = calculator.Shown() == "0" && (process == "0+" || process == "0-");
    if (!onlyBegun) ClearCounter();
    return std::nullopt;
}

void Keypad::ListCounterGenerate() const {
    model->ListCounter->Resize(static_cast<int>(counterChars.size()), [](int index, auto& key) {
        key.TextCounterNumber = std::string(1, counterChars[index]);
    });
    // Together with the 12 listed keys these fill places 0 to 15: 1 to 3 take places 0 to 2,
    // "456+" 4 to 7, "789-" 8 to 11, and 0 takes 13.
    model->IndexSetDate = 3;
    model->IndexSetDot = 12;
    model->IndexSetDelete = 14;
    model->IndexSetComplete = 15;
}

void Keypad::Press(char key) {
    calculator.Press(key);
    Show();
}

void Keypad::Show() const {
    model->TextCounterSum = calculator.Shown();
    model->TextCounterProcess = calculator.Process();
}

} // namespace Tamberlis::Panels
