/*
 * Looks up labels in the config table and turns them into names, icons, colours and picker
 * buttons. Fill stores each label's id in its button, and Mark and IdAt rely on that, so a list
 * has to be filled before either is used.
 */
#include "Scripts/Panels/Shared/Labels.h"

#include "Scripts/Game/Hub/DataSetManager.h"

namespace Tamberlis::Panels::Labels {
namespace {

constexpr int Backgrounds = 7;
constexpr int PlainBackground = 7;

} // namespace

std::string Name(std::uint32_t id) {
    const auto* label = BookkeepingLabelConfig::GetConfig(id);
    return label ? label->Name : "";
}

std::string Icon(std::uint32_t id) {
    const auto* label = BookkeepingLabelConfig::GetConfig(id);
    return label ? label->Icon1 : "";
}

bool IsExpense(std::uint32_t id) {
    return DataSetManager::GetLabelKind(id) == Kind::Expense;
}

Color MoneyColor(std::uint32_t id) {
    // Whatever is not an expense gets the income colour.
    return IsExpense(id) ? ExpenseColor : IncomeColor;
}

std::string KindName(Kind kind) {
    return kind == Kind::Income ? "收入" : "支出";
}

void Fill(Buttons& buttons, const List<std::uint32_t>& ids, int firstBackground) {
    buttons->Resize(ids.Count(), [&](int index, auto& button) {
        // There is no null check as in Name, so the ids must come from the table.
        const auto& label = BookkeepingLabelConfig::At(ids[index]);
        button.Name = label.Name;
        button.IconName = label.Icon1;
        button.IconPressName = label.Icon2;
        // Backgrounds 0 to 6 take turns and 7 stays apart for the default kind. Starting from 1,
        // the seventh button gets (1 + 6) % 7 = 0.
        button.BgIndex = label.LabelTypo == Kind::Default ? PlainBackground : (firstBackground + index) % Backgrounds;
        button.iconSelected = button.IsSelected = false;
        button.CustomData = Object(label.Id);
    });
}

void Mark(const Buttons& buttons, std::uint32_t id) {
    for (int index = 0; index < buttons->Count(); ++index) {
        buttons[index].iconSelected = buttons[index].IsSelected = IdAt(buttons, index) == id;
    }
}

std::uint32_t IdAt(const Buttons& buttons, int index) {
    return buttons[index].CustomData->As<std::uint32_t>();
}

} // namespace Tamberlis::Panels::Labels
