#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Scripts/Core/UIBind/PanelEvent.h"
#include "Scripts/Panels/Shared/Calculator.h"
#include "Scripts/Panels/Shared/KeypadDataSet.h"
#include "Scripts/Panels/Shared/ModelOf.h"

namespace Tamberlis::Panels {

/// Runs the piece Keypad of a screen.
class Keypad {
public:
    static constexpr std::string_view counterChars = "123456+789-0";

    explicit Keypad(ModelOf<KeypadDataSet> model) : model(std::move(model)) {}

    /// Lays out the keys, and starts a new calculation from that amount.
    void Open(std::string amount = "0", std::string remark = "");
    void ClearCounter() { Open(); }

    void BtnCounterNumber(const PanelEvent& event) { Press(counterChars.at(event.ArrayIndex)); }
    void BtnCounterDot() { Press('.'); }
    void BtnCounterDelete();

    /// The result in yuan, of any sign; nothing while no amount has been typed.
    std::optional<double> Result() const;
    /// The result if it can be booked. One of 0 or less clears the keypad.
    std::optional<double> PositiveResult();
    const std::string& Remark() const { return model->InputRemark->Text(); }

private:
    void ListCounterGenerate() const;
    void Press(char key);
    void Show() const;

    ModelOf<KeypadDataSet> model;
    Calculator calculator;
};

} // namespace Tamberlis::Panels
