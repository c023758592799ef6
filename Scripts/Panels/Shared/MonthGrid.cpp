/*
 * Converts between cells and dates of a month, and fills in what a day's cell shows.
 */
#include "Scripts/Panels/Shared/MonthGrid.h"

namespace Tamberlis::Panels {

int MonthGrid::DayAt(int cell) const {
    // If the month starts on a Wednesday, CellOf(1) is 3: cell 3 holds day 1, and cell 2 gives 0.
    const int day = cell - CellOf(1) + 1;
    return day >= 1 && day <= Days() ? day : 0;
}

DateTime MonthGrid::Stepped(int months) const {
    const int year = (first.Year() * 12 + first.Month() - 1 + months) / 12;
    return year < 1 || year > DateTime::MaxValue().Year() ? first : first.AddMonths(months);
}

void MonthGrid::Describe(DayCell& cell, DateTime date, DateTime today, int selectedDay) {
    cell.TextDay = std::to_string(date.Day());
    cell.ActiveDayBtn = true;
    cell.ActiveSelect = date.Day() == selectedDay;
    cell.ActiveToday = date == today.Date();
}

} // namespace Tamberlis::Panels
