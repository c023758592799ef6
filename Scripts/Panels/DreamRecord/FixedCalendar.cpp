/*
 * Shows, in the cells of a month grid, the sums of the records that recur on each day. The build
 * stores day numbers in the cells, and refreshes and choices read them back from there.
 * CalendarInitiate therefore has to run before the other two methods.
 */
#include "Scripts/Panels/DreamRecord/FixedCalendar.h"

#include <cmath>

#include "Platform/Base/Format.h"
#include "Platform/Base/Parse.h"
#include "Scripts/Game/Hub/DataSetManager.h"

namespace Tamberlis::Panels {
namespace {

constexpr double Wan = 10000;

// Zero gives no text at all. A size above 10000 is counted in 万 and rounded to two decimals, so
// 12345.67 becomes "¥1.23万", while exactly 10000 stays undivided.
std::string RestMoneyFormat(double amount, const std::string& colorTag, bool breaksLine) {
    if (amount == 0) return "";
    const bool inWan = std::abs(amount) > Wan;
    const auto rounded = Parse<double>(FormatNumber(inWan ? amount / Wan : amount, "F2"));
    return colorTag + "¥" + ToText(rounded) + (inWan ? "万" : "") + (breaksLine ? "\n" : "");
}

std::string DayMoney(int day) {
    using enum DataSetManager::LabelKind;
    return RestMoneyFormat(DataSetManager::GetFixedSum(day, Income), "<color=#62CDD1>", true) +
           RestMoneyFormat(DataSetManager::GetFixedSum(day, Expense), "<color=#5A2727>", false);
}

} // namespace

void FixedCalendar::CalendarInitiate() const {
    const DateTime today = DataSetManager::GetLocalToday();
    MonthGrid(today).Fill(model->ListDays, today, 1, [](auto& cell, DateTime date) { cell.CustomData = date.Day(); });
    CalendarInfoRefresh();
}

void FixedCalendar::CalendarInfoRefresh() const {
    for (int index = 0; index < model->ListDays->Count(); ++index) {
        auto& cell = model->ListDays[index];
        if (cell.ActiveDayBtn) cell.TextDayMoney = DayMoney(cell.CustomData().As<int>());
    }
}

// The argument is a position in the grid, not a day; the day comes from the cell's CustomData.
int FixedCalendar::Choose(int cell) const {
    MonthGrid::Select(model->ListDays, cell);
    return model->ListDays[cell].CustomData().As<int>();
}

} // namespace Tamberlis::Panels
