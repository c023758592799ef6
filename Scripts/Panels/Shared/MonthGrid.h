#pragma once

#include <string>

#include "Platform/Base/DateTime.h"
#include "Scripts/Core/UIBind/UIBindArrayData.h"
#include "Scripts/Core/UIBind/UIDataSet.h"

namespace Tamberlis::Panels {

/// What the piece MonthGrid shows of a cell: the base of a calendar's list element.
struct DayCell : UIDataSet {
    Member<std::string> TextDay{this, "TextDay"};
    Member<bool> ActiveDayBtn{this, "ActiveDayBtn"};
    Member<bool> ActiveSelect{this, "ActiveSelect"};
    Member<bool> ActiveToday{this, "ActiveToday"};
};

/// The cells of one month: five weeks from Sunday to Saturday, or six when it needs them.
class MonthGrid {
public:
    /// The month of that date.
    explicit MonthGrid(DateTime date) : first(date.Year(), date.Month(), 1) {}

    int CellCount() const { return CellOf(Days()) < 35 ? 35 : 42; }
    int CellOf(int day) const { return first.DayOfWeek() + day - 1; }
    /// The day of the month; 0 for a blank cell.
    int DayAt(int cell) const;
    /// The start of the day in a cell that holds one.
    DateTime DateAt(int cell) const { return first.AddDays(DayAt(cell) - 1); }
    /// The first day of the month so many away; of this one where the calendar ends before that.
    DateTime Stepped(int months) const;

    /// Such as "2026年" and "3月".
    std::string YearText() const { return std::to_string(first.Year()) + "年"; }
    std::string MonthText() const { return first.ToString("M月"); }

    /// Replaces the list by this month's cells, and hands each that holds a day to `decorate(cell, date)`.
    template <class Cell, class Decorate>
    void Fill(ListMember<Cell>& list, DateTime today, int selectedDay, Decorate decorate) const {
        List<Ref<Cell>> cells;
        for (int index = 0; index < CellCount(); ++index) {
            cells.push_back(New<Cell>());
            if (DayAt(index) == 0) continue;
            Describe(*cells.back(), DateAt(index), today, selectedDay);
            decorate(*cells.back(), DateAt(index));
        }
        list = cells;
    }

    /// Selects that cell and no other.
    template <class Cell>
    static void Select(const ListMember<Cell>& list, int cell) {
        for (int index = 0; index < list->Count(); ++index) list[index].ActiveSelect = index == cell;
    }

private:
    static void Describe(DayCell& cell, DateTime date, DateTime today, int selectedDay);
    int Days() const { return DateTime::DaysInMonth(first.Year(), first.Month()); }

    DateTime first;
};

} // namespace Tamberlis::Panels
