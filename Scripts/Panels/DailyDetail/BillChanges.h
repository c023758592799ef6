#pragma once

#include <set>

#include "Scripts/Panels/DailyDetail/BillRows.h"

namespace Tamberlis::Panels {

/// Sends the changes of the shown day's entries. When one ends, accepted or not, the rows show what the hub holds.
class BillChanges : public Tracked {
public:
    using Entry = BillRows::Entry;

    explicit BillChanges(BillRows& rows) : rows(rows) {}

    /// A request names its entry by a position that another one may shift, so a day takes one change at a time.
    bool IsBusy() const { return busyDays.contains(rows.Day().Date()); }

    Task<> Edit(Entry entry, Entry edited);
    Task<> Delete(Entry entry) { return Edit(std::move(entry), nullptr); }
    /// To the day of the edited entry's record time. It leaves this day only once the other one holds it.
    Task<> Move(Entry entry, Entry edited);

private:
    Task<> Occupy(DateTime day, Task<> change);
    Task<> Replace(DateTime day, Entry entry, Entry edited);
    Task<> AddThenDelete(DateTime day, Entry entry, Entry edited);

    BillRows& rows;
    std::set<DateTime> busyDays;
};

} // namespace Tamberlis::Panels
