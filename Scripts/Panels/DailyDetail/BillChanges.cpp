/*
 * Carries out edits, deletions and moves of the shown day's entries. The tutorial's entry is only
 * swapped in the rows, while changes to others go through Occupy, which marks the day as busy,
 * waits for the change and then brings the rows in line with the hub. Replace looks up the entry's
 * position and sends the request; AddThenDelete puts an addition before it.
 */
#include "Scripts/Panels/DailyDetail/BillChanges.h"

#include <tuple>

#include "Platform/Base/Console.h"
#include "Scripts/Core/Tasks/ReportFailure.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Panels/Shared/Books.h"

namespace Tamberlis::Panels {
namespace {

// What two copies of an entry share; the creation time is left out on purpose, and the record time
// counts in whole seconds.
auto ContentOf(const IReceiptDataSet& entry) {
    return std::tuple(entry.Type(), entry.Money(), entry.Remark(), entry.IsUnnecessary(), entry.Fake(),
                      entry.RecordTime->ToUnixSeconds());
}

/// The entry's position in the hub's list of the day, or -1.
int FindStored(DateTime day, const BillRows::Entry& entry) {
    const auto stored = Books::EntriesOf(day);
    if (!stored) return -1;
    if (stored->Contains(entry)) return stored->IndexOf(entry);
    // A pull has replaced it by the server's copy, whose creation time is the server's own.
    for (int index = 0; index < stored->Count(); ++index) {
        if (ContentOf(*(*stored)[index]) == ContentOf(*entry)) return index;
    }
    return -1;
}

} // namespace

Task<> BillChanges::Edit(Entry entry, Entry edited) {
    if (entry == rows.Demo()) {
        // A null entry, as Delete passes it, takes the tutorial's entry off the screen.
        rows.SetDemo(edited);
    } else if (!IsBusy()) {
        co_await Occupy(rows.Day(), Replace(rows.Day(), entry, edited));
    }
}

Task<> BillChanges::Move(Entry entry, Entry edited) {
    if (entry == rows.Demo()) {
        rows.SetDemo(edited);
    } else if (!IsBusy()) {
        co_await Occupy(rows.Day(), AddThenDelete(rows.Day(), entry, edited));
    }
}

Task<> BillChanges::Occupy(DateTime day, Task<> change) {
    // The day is a copy, because the rows may show another one by the time the mark is taken off.
    busyDays.insert(day.Date());
    try {
        co_await change;
    } catch (const Failure&) {
        // The failure ends here, so that the day is released and the rows are reconciled after it
        // too.
        ReportUnlessCanceled();
    }
    busyDays.erase(day.Date());
    rows.Reconcile();
}

Task<> BillChanges::Replace(DateTime day, Entry entry, Entry edited) {
    if (!co_await DataSetManager::HoldMonth(day)) co_return;
    // The position is looked up only after the wait, during which the list may have changed.
    const int index = FindStored(day, entry);
    if (index < 0) co_return Console::Error("没有找到对应日期");
    const int row = rows.Entries().IndexOf(entry);
    const auto request =
        edited ? DataSetManager::EditReceipt(edited, day, index, row) : DataSetManager::DeleteReceipt(day, index, row);
    co_await request;
}

Task<> BillChanges::AddThenDelete(DateTime day, Entry entry, Entry edited) {
    // The null makes Replace delete the old entry, which stays untouched if the addition is
    // refused.
    if (co_await DataSetManager::AddReceipt(edited->RecordTime, edited)) co_await Replace(day, entry, nullptr);
}

} // namespace Tamberlis::Panels
