/*
 * Reads the user's totals, budget and entries for a day or month, with amounts rounded to two
 * decimals. A period without a summary counts as zero.
 */
#include "Scripts/Panels/Shared/Books.h"

#include <algorithm>

#include "Platform/Base/Format.h"
#include "Scripts/Game/Hub/DataSetManager.h"

namespace Tamberlis::Panels::Books {
namespace {

constexpr int FirstDream = 1;

Totals Of(const Ref<ISummaryDataSet>& summary) {
    return summary ? Totals{Round(summary->SumPayMoney, 2), Round(summary->SumIncomeMoney, 2)} : Totals{};
}

} // namespace

Totals OfDay(DateTime day) {
    return Of(DataSetManager::MyUser()->DaySum->ValueOr(DayKey(day)));
}

Totals OfMonth(DateTime month) {
    return Of(DataSetManager::MyUser()->MonthSum->ValueOr(MonthKey(month)));
}

double DayBudget() {
    // A user with DreamId 0 gets the budget of dream 1. A negative budget becomes 0.
    const int dream = DataSetManager::MyUser()->DreamId;
    return Round(std::max<double>(0, DataSetManager::GetDream(dream != 0 ? dream : FirstDream)->KeZhiPei), 2);
}

Ref<List<Ref<IReceiptDataSet>>> EntriesOf(DateTime day) {
    const auto bills = DataSetManager::MyUser()->Bills->ValueOr(DayKey(day));
    // Null means that the day has no record at all, so callers must check before they go through
    // the entries.
    if (!bills) return nullptr;
    return bills->Receipts();
}

DateTime LocalTime(const IReceiptDataSet& entry) {
    const DateTime time = entry.RecordTime;
    // Only times marked as UTC are converted; shifting the others too would move them off their
    // local hour.
    return time.Kind() == DateTimeKind::Utc ? DataSetManager::GMTtoLocalTime(time) : time;
}

} // namespace Tamberlis::Panels::Books
