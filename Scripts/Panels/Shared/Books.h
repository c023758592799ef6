#pragma once

#include <string>

#include "Scripts/Data/Bills.h"

/// What the screens read from the user's books.
namespace Tamberlis::Panels::Books {

struct Totals {
    double Pay = 0;
    double Income = 0;

    double Net() const { return Income - Pay; }
};

/// Rounded to cents; 0 where nothing is booked.
Totals OfDay(DateTime day);
Totals OfMonth(DateTime month);
/// What the current dream leaves to spend a day; never below 0.
double DayBudget();

/// The hub's own list of that day; null when it has none.
Ref<List<Ref<IReceiptDataSet>>> EntriesOf(DateTime day);
/// The entry's record time in the device's zone.
DateTime LocalTime(const IReceiptDataSet& entry);

} // namespace Tamberlis::Panels::Books
