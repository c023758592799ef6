#pragma once

#include <cstdint>
#include <string>

#include "Platform/Base/Color.h"
#include "Scripts/Config/BookkeepingLabelConfig.h"
#include "Scripts/Panels/Shared/KeypadDataSet.h"

/// How the labels of entries are shown. An id that the table lacks has no name and no icon.
namespace Tamberlis::Panels::Labels {

using Kind = BookkeepingLabelConfig::LabelTypoType;
using Buttons = ListMember<KeypadDataSet::LableReceiptTypeArrayElement>;

inline constexpr Color ExpenseColor = Color::FromRgb(0x5A2727);
inline constexpr Color IncomeColor = Color::FromRgb(0x62CDD1);

std::string Name(std::uint32_t id);
std::string Icon(std::uint32_t id);
bool IsExpense(std::uint32_t id);
/// The colour of an amount with that label.
Color MoneyColor(std::uint32_t id);
/// "收入" for income, else "支出".
std::string KindName(Kind kind);

/// Makes a button for each id, none of them selected. Their backgrounds take turns, beginning with the given one.
void Fill(Buttons& buttons, const List<std::uint32_t>& ids, int firstBackground);
/// Selects the button of that label, and no other.
void Mark(const Buttons& buttons, std::uint32_t id);
std::uint32_t IdAt(const Buttons& buttons, int index);

} // namespace Tamberlis::Panels::Labels
