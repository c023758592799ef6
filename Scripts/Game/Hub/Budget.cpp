/*
 * Works out what the user may spend in a day and marks the days on which that was used up.
 * TodaybudgetInit sets Todaybudget from a running dream or from the fixed monthly records, and
 * CalculateTodaybudget later sets today's entries against it, so it needs that value first. The
 * marks live in the device's preferences, apart from the user's data. The two GetCurBudget
 * overloads are plain calculations that store nothing.
 */
#include <algorithm>

#include "Platform/Base/Clock.h"
#include "Platform/Base/Format.h"
#include "Platform/Device/Preferences.h"
#include "Scripts/Game/Hub/DataSetManager.h"

namespace Tamberlis::inline Logic {
namespace {

// The values 0, 1 and 2 are stored in the preferences and returned by GetTodaybudget, so their
// order must not change.
enum BudgetMark { UsedUp, Unmarked, ChangedOnAnotherDay };

// The date "20240305" gives "day202403055". Marks already stored are found only while this form
// stays the same.
std::string MarkKey(const std::string& date) {
    return "day" + date + "5";
}

int DaysInMonthOf(DateTime time) {
    return DateTime::DaysInMonth(time.Year(), time.Month());
}

// A missed dream still counts as running until its target date has passed; a deleted one doesn't
// count.
bool IsRunning(const IDreamRecoverdDataSet& dream) {
    if (dream.IsDelete == 1) return false;
    return dream.Stat == IDreamRecoverdDataSet::Running ||
           (dream.Stat == IDreamRecoverdDataSet::Missed && DataSetManager::GetToday() <= dream.TargetDate());
}

/// The fixed income less the fixed expenses of one day of the month.
double FixedNet(int day) {
    const auto records = DataSetManager::MyUser()->FixedBills->ValueOr(day);
    if (!records) return 0;
    double net = 0;
    for (const auto& record : *records) {
        if (BookkeepingLabelConfig::AllIncomeLabels().Contains(record->Type)) {
            net += record->Money;
        } else if (BookkeepingLabelConfig::AllExpenseLabels().Contains(record->Type)) {
            net -= record->Money;
        }
    }
    return net;
}

// Entries of neither kind are ignored. A budget of 0.4 less 0.3 and 0.1 leaves about 2.8e-17 in
// doubles, which the caller's test for <= 0 would miss without the rounding.
double Remaining(double budget, const IBillsDataSet& day) {
    for (const auto& entry : *day.Receipts) {
        const auto kind = DataSetManager::GetLabelKind(entry->Type);
        if (kind == DataSetManager::LabelKind::Income) budget += entry->Money;
        if (kind == DataSetManager::LabelKind::Expense) budget -= entry->Money;
    }
    // Sums of doubles may miss an exact 0 by a hair.
    return Round(budget, 6);
}

} // namespace

void DataSetManager::TodaybudgetInit() {
    auto& user = *MyUser();
    // The first running dream in the map's order wins, and the return keeps the fallback below
    // from overwriting it.
    for (const auto& [id, dream] : *MyDream()->DreamInfo) {
        if (!IsRunning(*dream)) continue;
        user.DreamId = id;
        user.Todaybudget = dream->KeZhiPei();
        return;
    }
    double net = 0;
    for (const int day : user.FixedBills->Keys()) net += FixedNet(day);
    user.DreamId = 0;
    // A monthly net of 3000 gives 100 a day in a month of 30 days.
    user.Todaybudget = net / DaysInMonthOf(Clock::Now());
}

void DataSetManager::CalculateTodaybudget(const std::string& date) {
    const auto today = DayKey(GetLocalToday());
    // A change to another day is marked as such without looking at its sums.
    if (!date.empty() && date != today) return Preferences::SetInt(MarkKey(date), ChangedOnAnotherDay);
    const auto day = MyUser()->Bills->ValueOr(today);
    if (day && Remaining(MyUser()->Todaybudget, *day) <= 0) Preferences::SetInt(MarkKey(today), UsedUp);
}

int DataSetManager::GetTodaybudget(const std::string& date) {
    return Preferences::GetInt(MarkKey(date), Unmarked);
}

double DataSetManager::GetCurBudget(double net, double targetMoney, DateTime targetDate) {
    const auto today = GetToday();
    if (targetDate < today.Date()) return 0;
    const int days = (targetDate - today).Days() + 1;
    const int monthsAhead = (targetDate.Year() - today.Year()) * 12 + targetDate.Month() - today.Month();
    // Adds up the rest of this month, the whole months between and the target month up to its day.
    // With a net of 3100 on 10 July and a target on 20 August, that is 100 * 21 plus 100 * 20, or
    // 4100. The min() stops at the target when it lies in this month.
    double income = net / DaysInMonthOf(today) * std::min(DaysInMonthOf(today) - today.Day(), days);
    if (monthsAhead > 0) income += net * (monthsAhead - 1) + net / DaysInMonthOf(targetDate) * targetDate.Day();
    return (income - targetMoney) / days;
}

double DataSetManager::GetCurBudget(double targetMoney, DateTime targetDate, double saved) {
    const auto today = GetToday();
    if (targetDate < today.Date()) return 0;
    // Walks real dates, so a record filed under day 31 adds nothing in a month of 30 days. The
    // target day itself is not counted.
    for (auto day = today.Date(); day < targetDate.Date(); day = day.AddDays(1)) saved += FixedNet(day.Day());
    return std::max(0.0, (saved - targetMoney) / ((targetDate - today).Days() + 1));
}

Ref<IDreamRecoverdDataSet> DataSetManager::GetDream(int id) {
    if (auto dream = MyDream()->DreamInfo->ValueOr(id == 0 ? MyUser()->DreamId() : id)) return dream;
    auto dream = DataSetFactory::Instantiate<IDreamRecoverdDataSet>();
    dream->SetDate = dream->TargetDate = GetToday();
    return dream;
}

} // namespace Tamberlis::inline Logic
