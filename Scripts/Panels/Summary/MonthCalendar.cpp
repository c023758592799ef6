/*
 * Fills the summary's calendar for the selected day's month: CalendarInit lays out the cells and
 * colours them by budget, then ShowIcons adds the marks, which can also be refreshed alone.
 */
#include "Scripts/Panels/Summary/MonthCalendar.h"

#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Panels/Summary/DayMarks.h"

namespace Tamberlis::Panels {
namespace {

// The order matters, as the values are compared with the number from GetTodaybudget; any other
// number leaves all three colours off.
enum BudgetMark { Exceeded, Kept, ChangedLater };

void Colour(SummaryDataSet::ListDateArrayElement& cell, DateTime date) {
    const int mark = DataSetManager::GetTodaybudget(DayKey(date));
    cell.ActiveRed = mark == Exceeded;
    cell.ActiveGreen = mark == Kept;
    cell.ActivePurple = mark == ChangedLater;
}

} // namespace

void MonthCalendar::CalendarInit(DateTime selected, DateTime today) const {
    const MonthGrid grid(selected);
    const DateTime registered = DataSetManager::GetRegisterTime();
    model->TextDateYear = grid.YearText();
    model->TextDateMonth = grid.MonthText();
    grid.Fill(model->ListDate, today, selected.Day(), [&](auto& cell, DateTime date) {
        if (registered <= date && date <= today) Colour(cell, date);
    });
    ShowIcons(selected);
}

// The month must be the one the list was filled with, since dates are worked out from cell
// positions.
void MonthCalendar::ShowIcons(DateTime month) const {
    const MonthGrid grid(month);
    for (int index = 0; index < model->ListDate->Count(); ++index) {
        auto& cell = model->ListDate[index];
        if (cell.ActiveDayBtn) cell.SpriteIcon = DayMarks::Of(grid.DateAt(index)).CellIcon();
        cell.ActiveIcon = !cell.SpriteIcon->empty();
    }
}

} // namespace Tamberlis::Panels
