// Other journeys than CI's: kibo-tests --gtest_filter='*BooksSurvive*' --gtest_random_seed=N
#include <cmath>
#include <map>
#include <set>

#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Panels/Shared/Books.h"
#include "Scripts/Panels/Shared/Labels.h"
#include "Tests/Journeys/Ledger/Bookkeeper.h"
#include "Tests/Support/ConsoleLines.h"

namespace Tamberlis {
namespace {

using testing::UnorderedElementsAreArray;

struct Place {
    const char* Zone;
    const char* Start;
};

/// Each starts near the end of a month, at an hour whose date in UTC is another one.
constexpr Place Places[] = {
    {"Asia/Shanghai", "2024-02-28T07:30:00+08:00"},
    {"America/Los_Angeles", "2024-02-28T23:30:00-08:00"},
    {"Pacific/Kiritimati", "2025-12-30T00:10:00+14:00"},
    {"America/Havana", "2025-10-30T21:00:00-04:00"}, // its summer time ends at a midnight
};

constexpr int Rounds = 10;
// In a shorter month the wage falls on the last day, which is where CheckMonth expects it.
constexpr int WageDay = 31;
// In cents: 3000.01 yuan, so that a lost cent shows up in the sums.
constexpr std::int64_t Wage = 300'001;
constexpr const char* Malformed[] = {"<html>502</html>", "{\"2024", "error:x", "7"};

// Rounds instead of cutting off, since 19.99 * 100 is slightly below 1999 as a double and would
// become 1998.
std::int64_t CentsOf(double yuan) {
    return std::llround(yuan * 100);
}

std::int64_t Sum(const List<PlainEntry>& entries, bool ofIncome) {
    std::int64_t sum = 0;
    for (const auto& entry : entries) sum += entry.IsIncome == ofIncome ? entry.Cents : 0;
    return sum;
}

// The parameter is an index into Places. Each round acts in a hurry, lets the line recover and
// compares the open screen with the plain books; a restart compares everything that the server
// holds.
struct BooksSurvive : Bookkeeper, testing::WithParamInterface<int> {
    void SetUp() override {
        // Multiplying by the number of places keeps the runs apart: with four places, seed 5 and
        // place 2 give 22, which no other pair of seed and place gives.
        dice = RandomSource(GTEST_FLAG_GET(random_seed) * std::size(Places) + GetParam());
        options.Zone = Places[GetParam()].Zone;
        StartPractised(Places[GetParam()].Start);
        firstDay = entryDay = Clock::Today();
        // In ascending order, as Restart takes the first and last as the ends of its range. From
        // 2024-02-28 they are January 28, February 27, February 29 and March 1, so three months
        // are touched.
        for (const int offset : {-31, -1, 1, 2}) days.push_back(firstDay.AddDays(offset));
        const auto wage = DataSetFactory::Instantiate<IReceiptDataSet>();
        wage->Type = BookkeepingLabelConfig::AllIncomeLabels().front();
        wage->Money = Wage / 100.0;
        DataSetManager::AddFixedReceipt(WageDay, wage).Forget();
        DataSetManager::AddBanks(0, DataSetFactory::Instantiate<IAssetsDataSet>()).Forget();
        Pause(0.2);
    }

    /// A few actions in a hurry, over a line that may be slow or fail.
    void PlayRound() {
        // Two rounds in three are faulty, and in those a fault is planned before each action.
        const bool isFaulty = Roll(3) != 0;
        const double latency = Roll(2) * 2.0;
        isMalformed = pullsMayFail = false;
        // Roll gives 0 to 4, so a round has one to five actions, or fewer after a failure.
        for (int action = Roll(5); action >= 0 && !HasFailure(); --action) {
            app->Network().SetLatency(0.04 + latency * dice.Value());
            if (isFaulty) PlanFault();
            Act();
            Pause(Roll(3) * 0.2);
        }
        // Leaves without waiting for answers, so requests may still be under way when the app
        // quits.
        if (Roll(6) == 0) return Restart();
        if (Roll(4) == 0) GoToSummary();
        app->Network().SetLatency(0);
        // Longer than the round's base latency, to give late answers time to arrive before the
        // wishes are counted.
        Pause(latency + 0.5);
        app->Network().Heal();
        const int ignored = books.DropWishes();
        // On a sound line each firm wish must have led to a request, so none may be left over. On
        // a faulty one an action may have been refused.
        if (!isFaulty) EXPECT_EQ(ignored, 0);
        // After a failed pull a screen may lag behind the server, until it is opened again.
        if (pullsMayFail) ReopenScreen();
        IsShown(Details) ? CheckDetails() : IsShown(Summary) ? CheckSummary() : CheckKeypad();
        CheckErrors();
    }

    // Additions are listed twice and so are hit in two of six cases. The two flags set at the end
    // widen what CheckErrors lets pass, and pullsMayFail also makes PlayRound open the screen
    // again before it checks.
    void PlanFault() {
        constexpr const char* names[] = {"addAnBill", "addAnBill", "editAnBill",
                                         "delAnBill", "pullBills", "pullDreams"};
        const std::string name = names[Roll(std::size(names))];
        const int kind = Roll(5);
        if (kind == 0) app->Network().Reply(name, "error:1");
        if (kind == 1) app->Network().Drop(name);
        if (kind == 2) app->Network().Lose(name);
        if (kind == 3) app->Network().Reply(name, Malformed[Roll(std::size(Malformed))]);
        if (kind == 4) app->Network().Garble(name, Malformed[Roll(std::size(Malformed))]);
        diary += fmt::format("  (fault {} of {})\n", kind, name);
        isMalformed |= kind >= 3;
        pullsMayFail |= name == "pullBills";
    }

    /// Quits at once, whatever is under way.
    void Restart() {
        diary += "restart\n";
        // Requests already sent have to be booked before the remaining wishes are forgotten; the
        // other way round they would count as never asked for.
        FollowRequests();
        books.DropWishes();
        // One second later than now, so that the clock never runs backwards across a restart.
        StartAtKeypad(Clock::UtcNow().AddSeconds(1).ToString("yyyy-MM-ddTHH:mm:ssZ"));
        entryDay = Clock::Today();
        CheckErrors();
        CheckKeypad();
        // Covers each month from the earliest entry day to the later of the last entry day and
        // today, as the sleeps between rounds can carry today past both.
        std::set<DateTime> months;
        for (DateTime day = days.front(); day <= std::max(days.back(), entryDay); day = day.AddDays(1))
            months.insert(DateTime(day.Year(), day.Month(), 1));
        std::int64_t balance = 0;
        for (const DateTime month : months) balance += CheckMonth(month);
        // The bank's money must equal income less expenses over all these months, wages included.
        EXPECT_EQ(CentsOf(DataSetManager::GetBank(0)->SumMoney), balance);
    }

    // Lost connections are expected in any round. The other two kinds of error pass only if the
    // current round planned a fault that can cause them.
    void CheckErrors() const {
        for (const auto& line : TakeErrors()) {
            const bool isOfLine = line.find("connection was lost") != line.npos;
            // A change of a row that has lagged behind the server is dropped.
            const bool isOfStaleRow = pullsMayFail && line == "没有找到对应日期";
            EXPECT_TRUE(isOfLine || isOfStaleRow || (isMalformed && line.starts_with("Unobserved"))) << line;
        }
    }

    void CheckKeypad() const {
        const auto& model = EntryModel();
        const bool showsToday = model.TextDate() == Clock::Today().ToString("MM-dd");
        // The currency sign takes more than one byte in UTF-8, so its length is measured instead
        // of skipping one character. The sum belongs to today or to the day on the date key,
        // whichever the key shows.
        EXPECT_EQ(CentsOf(std::stod(model.TodaySum().substr(std::string("¥").size()))),
                  Sum(books.On(showsToday ? Clock::Today() : entryDay), false));
        // It also lists what was recorded for other days.
        std::multiset<std::string> rows;
        // A multiset, so that an entry listed twice is noticed. Erasing by remark then removes all
        // its copies, and what is left at the end are rows that no entry accounts for.
        for (const auto& row : model.Receipts->Data()) rows.insert(row->Remark());
        for (const auto& entry : books.On(Clock::Today())) EXPECT_EQ(rows.count(entry.Remark), 1u) << entry.ToString();
        for (const auto& entry : books.All()) rows.erase(entry.Remark);
        // The wage is listed under this remark but is not in the plain books.
        rows.erase("固定账单不可修改");
        EXPECT_THAT(rows, testing::IsEmpty());
    }

    void CheckDetails() const {
        List<std::string> expected, shown;
        const auto entries = books.On(ShownDay());
        for (const auto& entry : entries)
            expected.push_back(
                fmt::format("{} ¥{} {}", entry.Remark, PlainEntry::Yuan(entry.Cents), entry.IsUnnecessary));
        for (const auto& row : DetailsModel().ListBills->Data()) {
            // Rows marked "1" stand for no entry and are left out of the comparison.
            if (row->TextFake() != "1")
                shown.push_back(fmt::format("{} {} {}", row->TextTip(), row->TextMoney(), row->ActiveGrey()));
        }
        EXPECT_THAT(shown, UnorderedElementsAreArray(expected));
        // The total is compared only if the day has entries.
        if (!entries.empty()) EXPECT_EQ(DetailsModel().TextExpend(), "¥" + PlainEntry::Yuan(Sum(entries, false)));
    }

    // Only expenses are summed, so the wage, which is an income, need not be added here.
    void CheckSummary() const {
        auto entries = books.All();
        const auto month = MonthKey(DataSetManager::GetLocalToday());
        std::erase_if(entries, [&](const PlainEntry& entry) { return MonthKey(entry.Day) != month; });
        EXPECT_EQ(SummaryModel().TextMonthPay(), "¥" + PlainEntry::Yuan(Sum(entries, false)));
    }

    /// What the server holds of the month, and the hub's totals of it. Gives its income less its expenses.
    std::int64_t CheckMonth(DateTime month) {
        // The month is asked for and given time to arrive, because the checks below read what the
        // hub holds.
        DataSetManager::HoldMonth(month).Forget();
        Pause(0.1);
        List<PlainEntry> all;
        std::int64_t unnecessary = 0;
        for (DateTime day = month; day.Month() == month.Month(); day = day.AddDays(1)) {
            auto entries = books.On(day);
            // The last day of a month pays the wage if it lies after the first day and is not in
            // the future. Started on 2024-02-28, the first wage is due on February 29, once today
            // has got there.
            const bool isPayDay = day.AddDays(1).Day() == 1 && day > firstDay && day <= Clock::Today();
            if (isPayDay) entries.push_back({day, "固定账单不可修改", Wage, true});
            CheckDay(day, entries);
            for (const auto& entry : entries) unnecessary += entry.IsUnnecessary ? entry.Cents : 0;
            all.insert(all.end(), entries.begin(), entries.end());
        }
        CheckTotals(Panels::Books::OfMonth(month), all);
        const auto totals = DataSetManager::MyUser()->MonthSum->ValueOr(MonthKey(month));
        // A month without totals counts as zero.
        EXPECT_EQ(totals ? CentsOf(totals->SumUnnecessaryMoney) : 0, unnecessary);
        return Sum(all, true) - Sum(all, false);
    }

    // Compares entries as text, so a difference in day, remark, sign, amount or mark shows. The
    // day is taken from the entry's own local time, which reveals one filed under a wrong day. A
    // day that was not pulled passes only if it should be empty.
    static void CheckDay(DateTime day, const List<PlainEntry>& entries) {
        List<std::string> expected, held;
        for (const auto& entry : entries) expected.push_back(entry.ToString());
        if (const auto pulled = Panels::Books::EntriesOf(day)) {
            for (const auto& entry : *pulled) {
                held.push_back(PlainEntry{Panels::Books::LocalTime(*entry).Date(), entry->Remark, CentsOf(entry->Money),
                                          !Panels::Labels::IsExpense(entry->Type), entry->IsUnnecessary}
                                   .ToString());
            }
        }
        EXPECT_THAT(held, UnorderedElementsAreArray(expected));
        CheckTotals(Panels::Books::OfDay(day), entries);
    }

    static void CheckTotals(Panels::Books::Totals totals, const List<PlainEntry>& entries) {
        EXPECT_EQ(CentsOf(totals.Pay), Sum(entries, false));
        EXPECT_EQ(CentsOf(totals.Income), Sum(entries, true));
    }

    DateTime firstDay;
    // Both flags hold for one round and are cleared at the start of the next; a restart still goes
    // by those of its round.
    bool isMalformed = false;
    bool pullsMayFail = false;
};

TEST_P(BooksSurvive, AHastyUserOnABadLine) {
    for (int round = 0; round < Rounds && !HasFailure(); ++round) {
        diary += "round at " + Clock::Now().ToString() + "\n";
        PlayRound();
        // One to thirty hours, enough to pass midnight and with it the end of a month.
        if (Roll(4) == 0) app->Sleep(TimeSpan::FromHours(1 + Roll(30)));
    }
    // The last restart checks the server's whole content, but only if nothing has failed, since
    // later differences would hide the first one.
    if (!HasFailure()) Restart();
    EXPECT_FALSE(HasFailure()) << diary;
}

INSTANTIATE_TEST_SUITE_P(Zones, BooksSurvive, testing::Range<int>(0, std::size(Places)));

} // namespace
} // namespace Tamberlis
