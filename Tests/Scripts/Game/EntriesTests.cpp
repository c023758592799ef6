/*
 * Books, edits and deletes entries against the test's server and checks that the local day, the
 * sums and the server's list agree. Changes go by position within a day, so a lost, late or
 * crossing answer could make a position point at the wrong entry, which many of the tests provoke.
 * ExpectDay compares a day before and after a restart. Later tests deal with fixed records, which
 * the server books by itself, and with the budgets derived from them.
 */
#include <gmock/gmock.h>

#include "Platform/Base/Random.h"
#include "Scripts/Config/StickersConfig.h"
#include "Tests/Support/GameRun.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Hub = DataSetManager;

const DateTime Today(2024, 3, 15, 12);
const DateTime LastMonth(2024, 2, 10, 9);

class Entries : public GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        LogIn();
    }

    // Each entry is finished before the next is sent, so the day keeps the order of the amounts.
    // The recorded requests and events are then cleared, so that a test sees only its own.
    void Book(DateTime time, const List<double>& amounts) {
        for (const double amount : amounts)
            ASSERT_TRUE(Finish(Hub::AddReceipt(time, Entry(amount, ExpenseLabel, time))));
        Settle();
        web->TakeNames();
        TakeEvents();
    }

    /// The day holds these amounts now, and the server agrees.
    void ExpectDay(DateTime day, const List<double>& amounts) {
        Settle();
        EXPECT_EQ(AmountsOn(day), amounts);
        Restart();
        // After a restart an earlier month may not be loaded yet; without HoldMonth the day could
        // be missing.
        ASSERT_TRUE(Finish(Hub::HoldMonth(day)));
        EXPECT_EQ(AmountsOn(day), amounts) << "on the server";
    }
};

TEST_F(Entries, ChangeOnlyOnceTheServerHasAccepted) {
    const auto adding = Hub::AddReceipt(Today, Entry(12, ExpenseLabel, Today));
    EXPECT_THAT(AmountsOn(Today), IsEmpty());
    EXPECT_TRUE(Finish(adding));
    EXPECT_THAT(web->TakeNames(), ElementsAre("addAnBill", "pullDreams"));
    EXPECT_THAT(TakeEvents(), ElementsAre("3702"));

    Book(Today, {20, 30});
    // Position 2 goes to the server as 3, counted from 1, and the 7 comes back in the event
    // 4301:7.
    EXPECT_TRUE(Finish(Hub::EditReceipt(Entry(31, ExpenseLabel, Today), Today, 2, 7)));
    EXPECT_THAT(web->Body("editAnBill"), testing::EndsWith(R"("Type":2},"a":"20240315","c":3})"));
    EXPECT_TRUE(Finish(Hub::DeleteReceipt(Today, 0)));
    EXPECT_EQ(web->Body("delAnBill"), R"({"a":"20240315","b":1})");

    web->Reply("delAnBill", "error:404");
    EXPECT_FALSE(Finish(Hub::DeleteReceipt(Today, 0)));
    EXPECT_THAT(tips, ElementsAre(404));
    EXPECT_THAT(TakeEvents(), ElementsAre("4301:7", "4300:0"));
    // 12 + 20 + 31 less the deleted 12 leaves 51; the delete refused with 404 changes nothing.
    EXPECT_EQ(User().DaySum->At("20240315")->SumPayMoney(), 51);
    ExpectDay(Today, {20, 31});
}

TEST_F(Entries, CountUnderTheirLocalDayAlsoAfterARestart) {
    // 7:30 local time on March 1 is still 23:30 on February 29 in UTC, so counting by UTC would
    // put the entries into the wrong month.
    const DateTime early(2024, 3, 1, 7, 30);
    SetLocalTime(early);
    Restart();
    const auto treat = Entry(5, ExpenseLabel, early);
    treat->IsUnnecessary = true;
    for (const auto& entry : {treat, Entry(100, IncomeLabel, early)}) Finish(Hub::AddReceipt(early, entry));

    Restart();
    EXPECT_THAT(User().MonthSum->Keys(), ElementsAre("202403"));
    const auto day = User().DaySum->At("20240301");
    EXPECT_EQ(day->Pay->At(ExpenseLabel), 5);
    EXPECT_EQ(day->SumIncomeMoney(), 100);
    // The unnecessary 5 counts in the month's sum but not in the day's.
    EXPECT_EQ(day->SumUnnecessaryMoney(), 0);
    EXPECT_EQ(User().MonthSum->At("202403")->Unnecessary->At(ExpenseLabel), 5);
}

TEST_F(Entries, OfAnUnknownLabelKeepTheirPlaceAndCountNowhere) {
    // Type 999 has no label, so its 1 stays out of the sum of 4, but it remains in the list to
    // keep the position of the next entry.
    web->Reply("pullBills",
               R"({"20240302":{"arr":null},"20240315":{"arr":[{"Type":999,"Money":1},{"Type":2,"Money":4}]}})");
    Finish(NetworkManager::PullReceipts());
    EXPECT_THAT(AmountsOn(Today), ElementsAre(1, 4));
    EXPECT_EQ(User().MonthSum->At("202403")->SumPayMoney(), 4);
}

TEST_F(Entries, OfAnotherMonthArePulledBeforeTheyChange) {
    Book(LastMonth, {1, 2});
    Finish(Hub::EditBillInfo(LastMonth, 0, "看电影"));
    Book(Today, {9});
    Restart();

    // With the month's pull dropped, the new entry is not sent at all.
    web->Drop("pullBills");
    EXPECT_FALSE(Finish(Hub::AddReceipt(LastMonth, Entry(3, ExpenseLabel, LastMonth))));
    EXPECT_THAT(web->TakeNames(), ElementsAre("pullBills"));

    const uint32_t sticker = StickersConfig::All().back().Id;
    EXPECT_TRUE(Finish(Hub::EditBillInfo(LastMonth, sticker, "", 12)));
    EXPECT_THAT(TakeEvents(), ElementsAre("3602", "3601:12"));
    EXPECT_EQ(User().Bills->At("20240210")->Remark(), "看电影");

    Book(LastMonth, {3});
    EXPECT_TRUE(Finish(Hub::DeleteReceipt(LastMonth, 2)));
    Finish(NetworkManager::PullReceipts());
    EXPECT_THAT(User().MonthSum->Keys(), testing::UnorderedElementsAre("202402", "202403"));
    ExpectDay(LastMonth, {1, 2});
}

TEST_F(Entries, ADoubleTapDeletesOneAndABadPositionNone) {
    Book(Today, {1, 2});
    for (const int index : {-1, 2}) EXPECT_FALSE(Finish(Hub::DeleteReceipt(Today, index)));
    EXPECT_THAT(web->TakeNames(), IsEmpty());

    // The first delete is still under way, so a second one for the same position is refused;
    // otherwise it could hit the 2 that moves up.
    const auto first = Hub::DeleteReceipt(Today, 0);
    EXPECT_FALSE(Finish(Hub::DeleteReceipt(Today, 0)));
    EXPECT_TRUE(Finish(first));
    ExpectDay(Today, {2});
}

TEST_F(Entries, AreNotChangedByPositionUntilALostAnswerIsClearedUp) {
    Book(Today, {1, 2, 3});
    // The server deletes the 1 without the client hearing of it, and the pull that should clear
    // this up is dropped. The second call pulls again and gives up, as its position was chosen
    // from the old list. After that 2 and 3 are left, and position 1 is the 3.
    web->Lose("delAnBill");
    web->Drop("pullBills");
    EXPECT_FALSE(Finish(Hub::DeleteReceipt(Today, 0)));
    EXPECT_FALSE(Finish(Hub::DeleteReceipt(Today, 0)));
    EXPECT_THAT(web->TakeNames(), ElementsAre("delAnBill", "pullBills", "pullBills"));
    EXPECT_THAT(tips, IsEmpty());

    EXPECT_TRUE(Finish(Hub::DeleteReceipt(Today, 1)));
    ExpectDay(Today, {2});
}

TEST_F(Entries, AnUnreadableAnswerCountsAsALostOne) {
    web->Reply("addAnBill", "<html>");
    EXPECT_FALSE(Finish(Hub::AddReceipt(Today, Entry(1, ExpenseLabel, Today))));
    EXPECT_THAT(web->TakeNames(), ElementsAre("addAnBill", "pullBills"));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(Entries, StayTrueWhenRepliesCross) {
    // In one round the pull overtakes a held add, in the other the add overtakes a held pull.
    // Neither may count the entry twice or lose it, so two rounds leave two entries.
    for (const auto* slow : {"addAnBill", "pullBills"}) {
        web->Hold(slow, 0.1);
        const bool pullsFirst = slow == std::string("pullBills");
        if (pullsFirst) NetworkManager::PullReceipts().Forget();
        Hub::AddReceipt(Today, Entry(1, ExpenseLabel, Today)).Forget();
        if (!pullsFirst) NetworkManager::PullReceipts().Forget();
        Settle();
    }
    ExpectDay(Today, {1, 1});

    web->Hold("addAnBill", 0.2);
    for (const double amount : {2, 3}) Hub::AddReceipt(Today, Entry(amount, ExpenseLabel, Today)).Forget();
    FrameLoop::RunFor(0.07);
    // The second add has overtaken the first, and the user deletes it where it is shown.
    EXPECT_TRUE(Finish(Hub::DeleteReceipt(Today, AmountsOn(Today).IndexOf(3))));
    ExpectDay(Today, {1, 1, 2});
}

TEST_F(Entries, OnlyTheOneThatTheUserSawIsEverDeleted) {
    // A fixed seed makes the run repeatable. Each add uses its step number as amount, so an amount
    // names one entry.
    RandomSource chance(7);
    std::set<double> mustStay;
    std::set<double> mustBeGone;
    for (int step = 1; step <= 400; ++step) {
        const auto* name = std::array{"addAnBill", "delAnBill", "pullBills"}[chance.Range(0, 3)];
        const int fault = chance.Range(0, 12);
        if (fault == 0) web->Lose(name);
        if (fault == 1) web->Drop(name);
        if (fault == 2 || fault == 3) web->Hold(name, chance.Value() / 4);
        if (fault == 4) NetworkManager::PullReceipts().Forget();

        const auto shown = AmountsOn(Today);
        const bool adds = shown.empty() || chance.Value() < 0.5;
        const int index = chance.Range(0, shown.Count());
        const double amount = adds ? step : shown[index];
        // Once a delete is tried, the entry may be gone even if the call fails, so it leaves
        // mustStay at once and enters mustBeGone only on success. A failed add is in neither set.
        mustStay.erase(amount);
        const auto change =
            adds ? Hub::AddReceipt(Today, Entry(amount, ExpenseLabel, Today)) : Hub::DeleteReceipt(Today, index);
        // The set is chosen now but filled when the answer comes, perhaps some steps later.
        change.OnEnd([=, &outcome = adds ? mustStay : mustBeGone] {
            if (change.Result()) outcome.insert(amount);
        });
        FrameLoop::RunFor(chance.Range(0, 8) * FrameLoop::FrameSeconds);
    }
    // Answers are held for at most 0.25 s, so 2 s give them time to arrive. Faults may still be
    // waiting for the next pull, hence the loop.
    FrameLoop::RunFor(2);
    while (!Finish(Hub::HoldMonth(Today))) Settle();
    const auto held = AmountsOn(Today);
    EXPECT_GT(mustBeGone.size(), 50u);
    for (const double amount : mustBeGone) EXPECT_FALSE(held.Contains(amount)) << amount;
    // A superset is enough: adds whose answer was lost may be there as well.
    EXPECT_THAT(held, testing::IsSupersetOf(mustStay));
    ExpectDay(Today, held);
}

TEST_F(Entries, FollowWhatTheServerBooksAtMidnight) {
    Finish(Hub::AddFixedReceipt(16, Entry(500)));
    Settle();
    const DateTime tomorrow(2024, 3, 16, 0, 5);
    SetLocalTime(tomorrow);
    Book(tomorrow, {7});
    // The server has put its own entry first, so the client has to count it, or its positions
    // would be one too low.
    EXPECT_EQ(User().Bills->At("20240316")->Receipts->front()->Remark(), "固定账单不可修改");
    ExpectDay(tomorrow, {500, 7});
}

TEST_F(Entries, KeepTheirPositionsWhenTheFirstPullOfADayIsLost) {
    Finish(Hub::AddFixedReceipt(16, Entry(500)));
    Settle();
    const DateTime tomorrow(2024, 3, 16, 0, 5);
    SetLocalTime(tomorrow);
    // The 500 stays first though this pull's answer is lost and its record is deleted, so 7 and 8
    // follow at positions 1 and 2.
    web->Lose("pullBills");
    Finish(Hub::DeleteFixedReceipt(16, 0));
    Settle();
    Book(tomorrow, {7, 8});
    ExpectDay(tomorrow, {500, 7, 8});
    TakeErrors();
}

TEST_F(Entries, MarkTheBudgetOfTheirDay) {
    Finish(Hub::AddFixedReceipt(1, Entry(3100, IncomeLabel)));
    Finish(Hub::AddFixedReceipt(31, Entry(930)));
    Restart();
    // 3100 less 930 is 2170, and spread over the 31 days of March that is 70 a day.
    EXPECT_EQ(User().Todaybudget(), 70);
    Book(Today, {69});
    // The result is a mark, not an amount: 1 while less than 70 is spent today, 0 once 70 is
    // reached, 2 for yesterday with 1 spent.
    EXPECT_EQ(Hub::GetTodaybudget("20240315"), 1);
    Book(Today, {1});
    EXPECT_EQ(Hub::GetTodaybudget("20240315"), 0);
    Book(Today.AddDays(-1), {1});
    EXPECT_EQ(Hub::GetTodaybudget("20240314"), 2);
}

TEST_F(Entries, UseUpABudgetThatTheyMeetToTheCent) {
    Finish(Hub::AddFixedReceipt(1, Entry(31 * 70, IncomeLabel)));
    Restart();
    // In doubles, 70 - 69.8 - 0.2 is a little above 0.
    Book(Today, {69.8});
    EXPECT_EQ(Hub::GetTodaybudget("20240315"), 1);
    Book(Today, {0.2});
    EXPECT_EQ(Hub::GetTodaybudget("20240315"), 0);
}

class FixedRecordEdits : public Entries {
protected:
    void SetUp() override {
        Entries::SetUp();
        for (const double amount : {1, 2}) Finish(Hub::AddFixedReceipt(5, Entry(amount)));
        Settle();
        web->TakeNames();
        TakeEvents();
    }

    void ExpectRecords(const List<double>& amounts) {
        EXPECT_EQ(Amounts(User().FixedBills->ValueOr(5)), amounts);
        Restart();
        EXPECT_EQ(Amounts(User().FixedBills->ValueOr(5)), amounts) << "on the server";
    }
};

TEST_F(FixedRecordEdits, MoveTheRecordToTheEndOnBothSides) {
    EXPECT_TRUE(Finish(Hub::EditFixedReceipt(5, 0, Entry(10))));
    // An edit adds the new record and then deletes the old one, so 10 ends up behind 2. Both steps
    // together send one 4000 event; the other comes from the delete below.
    EXPECT_THAT(web->TakeNames(),
                ElementsAre("addAnGuDingShouZhi", "pullDreams", "delAnGuDingShouZhi", "pullDreams", "pullBills"));
    EXPECT_THAT(Amounts(User().FixedBills->At(5)), ElementsAre(2, 10));
    EXPECT_TRUE(Finish(Hub::DeleteFixedReceipt(5, 1)));
    EXPECT_THAT(TakeEvents(), ElementsAre("4000", "4000"));
    ExpectRecords({2});
}

TEST_F(FixedRecordEdits, NeverLoseTheRecord) {
    web->Reply("addAnGuDingShouZhi", "error:410");
    EXPECT_FALSE(Finish(Hub::EditFixedReceipt(5, 0, Entry(10))));
    ExpectRecords({1, 2});

    // The new record is already in when the delete is refused, so both remain: a failed edit may
    // leave a record too many, but not one too few.
    web->Reply("delAnGuDingShouZhi", "error:500");
    EXPECT_FALSE(Finish(Hub::EditFixedReceipt(5, 0, Entry(10))));
    EXPECT_THAT(TakeEvents(), ElementsAre("4000"));
    ExpectRecords({1, 2, 10});
}

TEST_F(FixedRecordEdits, RefuseABadDayOrPosition) {
    EXPECT_FALSE(Finish(Hub::AddFixedReceipt(32, Entry(1))));
    EXPECT_FALSE(Finish(Hub::EditFixedReceipt(0, 0, Entry(1))));
    EXPECT_FALSE(Finish(Hub::DeleteFixedReceipt(5, 2)));
    EXPECT_THAT(web->TakeNames(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("FixedReceiptsKeyOutOfRange: 32", "FixedReceiptsKeyOutOfRange: 0",
                                          "FixedReceiptsIndexOutOfRange: 2"));
}

TEST_F(Entries, EstimateADreamsDailyAllowance) {
    struct Case {
        DateTime Today, Target;
        double Allowance;
    };
    // On April 10 only the target day is left: one day's share, 3000 / 30 = 100, less 1000 is
    // -900. A target already past gives 0.
    for (const auto& [today, target, allowance] : {
             Case{{2024, 3, 10}, {2024, 5, 20}, 82.89},
             Case{{2023, 1, 15, 12}, {2023, 3, 15}, 84.75},
             Case{{2024, 4, 10, 12}, {2024, 4, 10}, -900},
             Case{{2024, 4, 30, 12}, {2024, 4, 30}, -1000},
             Case{{2024, 4, 1, 12}, {2024, 3, 31, 23}, 0},
         }) {
        Hub::Time() = today.WithKind(DateTimeKind::Utc).ToUnixSeconds();
        EXPECT_NEAR(Hub::GetCurBudget(3000, 1000, target), allowance, 0.005) << today.ToString();
    }

    Finish(Hub::AddFixedReceipt(5, Entry(600, IncomeLabel)));
    // The time still stands at April 1 from the last case, 10 days before the target: (600 + 50 -
    // 100) / 10 = 55.
    EXPECT_EQ(Hub::GetCurBudget(100, DateTime(2024, 4, 11), 50), 55);
    EXPECT_EQ(Hub::GetCurBudget(100, DateTime(2024, 4, 5), 50), 0);
    EXPECT_EQ(Hub::GetCurBudget(0, DateTime(2024, 1, 1), 50), 0);
}

} // namespace

} // namespace Tamberlis
