/*
 * Works out from the ledger how a saving goal stands and turns the result into JSON. ProgressOf
 * finds the state, the days that count and the amount saved, and the JSON functions expect that
 * result for the same dream. AllowanceAt spreads what is left over the days to come. Amounts are
 * cents until they go into the JSON, where they are yuan.
 */
#include "Server/Books/DreamProgress.h"

#include <algorithm>
#include <cmath>

#include "Server/Books/FixedRecords.h"

namespace Tamberlis::Server {

namespace {

// The next two follow the app's own estimate, which the tutorial shows before the server's figure takes its place.

int64_t DaysLeft(const Dream& dream, int64_t time) {
    // Counts the day that has begun, so 2.5 days before the target gives 3. The lower bound of 1
    // lets AllowanceAt divide by the result even after the target.
    return std::max<int64_t>((dream.TargetAt - time) / SecondsPerDay + 1, 1);
}

/// The months, with fractions, from the end of `day` to the end of `target`.
double MonthsLeft(Day day, Day target, int64_t daysLeft) {
    if (day >= target) return 0;
    const auto share = [](int64_t days, Month month) {
        return static_cast<double>(days) / static_cast<double>(DaysIn(month));
    };
    const Month first = MonthOf(day);
    const Month last = MonthOf(target);
    // From 20 April to 10 June this is 10/30 for April, 1 for May and 10/30 for June, about 1.67.
    // Within one month daysLeft is the cap: 10 to 16 April with 7 days left gives 7/30.
    const double rest = share(std::min(DaysIn(first) - DayOfMonth(day), daysLeft), first);
    return first == last ? rest : rest + static_cast<double>(last - first - 1) + share(DayOfMonth(target), last);
}

/// The label with the largest total of one sign; 0 for none.
int64_t LargestLabel(const Call& call, const DreamProgress& progress, int sign) {
    // Of equal totals the smaller label wins, which keeps the answer stable.
    return call.Db.Number(
        "SELECT label FROM entries WHERE account = ? AND day BETWEEN ? AND ? AND sign = ? "
        "GROUP BY label ORDER BY sum(cents) DESC, label LIMIT 1",
        call.Account, progress.First, progress.Last, sign);
}

// The value is a number of entries or a sum in cents, depending on the measure. An empty month
// with 0 means that no entry matched.
struct TopMonth {
    std::string Month;
    int64_t Value = 0;
};

enum class Measure { Entries, Money };

TopMonth FindTopMonth(const Call& call, const DreamProgress& progress, int sign, Measure measure) {
    // Each entry adds its cents or just 1, so entries of 500, 200 and 300 total 1000 for Money and
    // 3 for Entries. The earlier month wins a tie.
    const auto top = call.Db.Find(
        "SELECT month, sum(iif(?, cents, 1)) AS total FROM entries "
        "WHERE account = ? AND day BETWEEN ? AND ? AND sign = ? "
        "GROUP BY month ORDER BY total DESC, month LIMIT 1",
        measure == Measure::Money, call.Account, progress.First, progress.Last, sign);
    return top ? TopMonth{MonthText(top->Int(0)), top->Int(1)} : TopMonth{};
}

double MonthlyAverage(const DreamProgress& progress, Cents total) {
    // Counts the calendar months touched, so 31 January to 1 February makes two, and 10000 cents
    // average to 50 yuan.
    const int64_t months = std::max<int64_t>(MonthOf(progress.Last) - MonthOf(progress.First) + 1, 1);
    return ToYuan(std::llround(static_cast<double>(total) / static_cast<double>(months)));
}

} // namespace

DreamProgress ProgressOf(const Call& call, const Dream& dream) {
    // Until its day is over a dream is reached only as long as the books say so, since a mistyped income can be put
    // right.
    const bool settled = dream.ReachedAt != 0 && call.DayOf(dream.ReachedAt) < call.Today;
    const Day target = call.DayOf(dream.TargetAt);
    DreamProgress progress;
    progress.First = call.DayOf(dream.SetAt);
    // Entries booked after the day a settled dream was reached, or after the target, do not count.
    progress.Last = std::min(settled ? call.DayOf(dream.ReachedAt) : call.Today, target);
    progress.Booked = Ledger::Sum(call, progress.First, progress.Last);
    progress.Saved = dream.Initial + progress.Booked.Balance();
    // A settled dream stays reached even if its books later drop below the goal. Missed is tested
    // last, so a goal met by the target day counts although that day has passed.
    if (settled || progress.Saved >= dream.Goal)
        progress.State = DreamState::Reached;
    else if (call.Today > target)
        progress.State = DreamState::Missed;
    return progress;
}

Cents AllowanceAt(const Call& call, const Dream& dream, int64_t time) {
    const Day day = call.DayOf(time);
    const int64_t daysLeft = DaysLeft(dream, time);
    // Stops at the day before, so that what is spent during the day does not shrink that day's own
    // allowance.
    const Cents saved = dream.Initial + Ledger::Sum(call, call.DayOf(dream.SetAt), day - 1).Balance();
    const double toCome =
        static_cast<double>(MonthlyFixedBalance(call)) * MonthsLeft(day, call.DayOf(dream.TargetAt), daysLeft);
    // With 50000 cents saved, a goal of 80000, 45000 to come and 30 days left, the result is 500 a
    // day. With nothing to come it is -1000, and callers must expect such negative values.
    return std::llround((static_cast<double>(saved - dream.Goal) + toCome) / static_cast<double>(daysLeft));
}

Reply DreamJson(const Call& call, const Dream& dream, const DreamProgress& progress) {
    const bool running = progress.State == DreamState::Running;
    Reply json = {{"Title", dream.Title},
                  {"Money", ToYuan(dream.Goal)},
                  {"InitialMoney", ToYuan(dream.Initial)},
                  {"t", dream.SetAt},
                  {"TargetDate", dream.TargetAt},
                  {"IsDelete", 0},
                  {"Stat", progress.State},
                  {"DayLeft", running ? DaysLeft(dream, call.Now) : 0},
                  {"KeZhiPei", ToYuan(running ? AllowanceAt(call, dream, call.Now) : 0)},
                  {"SavedMoney", ToYuan(progress.Saved)},
                  {"sumInBill", ToYuan(progress.Booked.Income)},
                  {"sumOutBill", ToYuan(progress.Booked.Expense)}};
    // Only an ended dream has this time: when it was reached, or its target if it was missed.
    if (!running) json["tDone"] = progress.State == DreamState::Reached ? dream.ReachedAt : dream.TargetAt;
    return json;
}

Reply DreamReportJson(const Call& call, const Dream& dream, const DreamProgress& progress) {
    // Sign -1 selects expenses and 1 income. The first figure is a count of entries, so it alone
    // goes out without conversion to yuan.
    const TopMonth busiest = FindTopMonth(call, progress, -1, Measure::Entries);
    const TopMonth richest = FindTopMonth(call, progress, 1, Measure::Money);
    const TopMonth dearest = FindTopMonth(call, progress, -1, Measure::Money);
    Reply json = DreamJson(call, dream, progress);
    json.update({
        {"averYueRu", MonthlyAverage(progress, progress.Booked.Income)},
        {"mostYueRuType", LargestLabel(call, progress, 1)},
        {"averYueZhi", MonthlyAverage(progress, progress.Booked.Expense)},
        {"mostYueZhiType", LargestLabel(call, progress, -1)},
        {"mostMonth1", busiest.Month},
        {"mostValue1", busiest.Value},
        {"mostMonth2", richest.Month},
        {"mostValue2", ToYuan(richest.Value)},
        {"mostMonth3", dearest.Month},
        {"mostValue3", ToYuan(dearest.Value)},
    });
    return json;
}

} // namespace Tamberlis::Server
