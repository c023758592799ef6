/*
 * Checks bookkeeping through the server's requests: dated entries, monthly fixed records, cards
 * and savings dreams. The fixture posts bodies and moves the shared clock Now, then reads the
 * results back with pull requests. Entries feed the other parts: they change a card's sum, a
 * dream's progress and the daily allowance that decides on the next sign-in. Many expectations
 * depend on the order of bookings and clock changes, so steps cannot be moved freely.
 */
#include <gmock/gmock.h>

#include "Tests/Support/TestServer.h"

namespace Tamberlis::Server {

namespace {

struct ServerBooks : testing::Test, TestServer {
    Value AddFixed(int day, double yuan, int label = 5) {
        return Post("addAnGuDingShouZhi", {{"a", day}, {"b", EntryOf(yuan, label)}});
    }
    static Value Card(double yuan, bool isDefault, double booked = 0) {
        return {{"Default", isDefault}, {"Money", yuan}, {"Name", "卡"}, {"SumMoney", booked}, {"Type", 1}};
    }
    // Gives the booked sum of each card in list order, so cards are compared by position.
    Value Booked() { return Pluck(Post("pullCard1"), "SumMoney"); }

    // The dream goes into slot 1, the one Dream reads. A nonzero abandon is sent as IsDelete and
    // drops the dream instead of setting it.
    Value SetDream(double goal, std::string target, int abandon = 0) {
        return Post("setAnDream", {{"a", 1},
                                   {"b",
                                    {{"InitialMoney", 0.0},
                                     {"IsDelete", abandon},
                                     {"Money", goal},
                                     {"t", Now},
                                     {"TargetDate", TimeAt(target, 8)},
                                     {"Title", "旅行"}}}});
    }
    Value Dream() { return Post("pullDreams")["1"]; }
};

TEST_F(ServerBooks, EntriesKeepOrderAndStampsThroughEditsNotesAndRestarts) {
    for (const double yuan : {1.0, 2.0, 3.0}) Book("20240229", yuan);
    const Value stamps = Pluck(EntriesOn("20240229"), "t");
    // Three entries booked at the same moment still get distinct stamps, one second apart.
    EXPECT_EQ(stamps, Value({Now, Now + 1, Now + 2}));

    Now += 500;
    // The quote and the SQL text must come back unchanged as an ordinary note.
    EXPECT_EQ(Post("editAnBill", {{"a", "20240229"}, {"tiezhi", 101}, {"text", "闰日'); DROP TABLE entries;--"}}),
              "OK");
    // Positions count from 1. This edits the entry of 2 yuan, and deleting position 1 then leaves
    // it in front with its old stamp, although the clock has moved on.
    EXPECT_EQ(Post("editAnBill", {{"a", "20240229"}, {"b", EntryOf(19.99, 3, "午饭")}, {"c", 2}}), "OK");
    EXPECT_EQ(Post("delAnBill", {{"a", "20240229"}, {"b", 1}}), "OK");
    Restart();

    const Value day = Post("pullBills", {{"a", {"20240228", "20240229"}}})["20240229"];
    EXPECT_EQ(Pluck(day["arr"], "Money"), Value({19.99, 3.0}));
    EXPECT_EQ(Pluck(day["arr"], "t"), Value({stamps[1], stamps[2]}));
    EXPECT_EQ(day["arr"][0]["Remark"], "午饭");
    EXPECT_EQ(day["text"], "闰日'); DROP TABLE entries;--");
    EXPECT_EQ(day["tiezhi"], 101);
    // Two entries are left, so 0, -1 and 3 all lie outside the valid positions.
    for (const int position : {0, -1, 3}) {
        EXPECT_EQ(Post("delAnBill", {{"a", "20240229"}, {"b", position}}), Refused(Refusal::NoSuchRecord));
    }
    EXPECT_EQ(Book("20230229", 1), Refused(Refusal::BadDate));
    EXPECT_EQ(Book("20240301", 1e13), Refused(Refusal::BadAmount));
    // Twelve nines is the longest number the calculator keeps, and it must be stored without loss.
    const double largestOnKeypad = 999'999'999'999;
    Book("20240301", largestOnKeypad);
    EXPECT_EQ(Pluck(EntriesOn("20240301"), "Money"), Value::array({largestOnKeypad}));
}

TEST_F(ServerBooks, FixedRecordsAreBookedOnceAMonthFromTheNextDayOn) {
    AddFixed(10, 100);
    AddFixed(31, 7);
    EXPECT_EQ(EntriesOn("20240310"), nullptr);

    // The first record for the tenth is due now. The one of 150 is added on its own due day, so it
    // starts in May, and deleting the one of 100 does not take back what April has booked.
    Now = TimeAt("20240410", 0);
    AddFixed(10, 150);
    Post("delAnGuDingShouZhi", {{"a", 10}, {"b", 1}});
    Now = TimeAt("20250301");
    // Day 31 falls on the last day of a shorter month: 30 April and 28 February.
    const std::pair<const char*, double> booked[] = {
        {"20240331", 7}, {"20240410", 100}, {"20240430", 7}, {"20240510", 150}, {"20250228", 7}};
    for (const auto& [day, yuan] : booked) EXPECT_EQ(Pluck(EntriesOn(day), "Money"), Value({yuan})) << day;

    EXPECT_EQ(EntriesOn("20240510")[0]["Fake"], 1);
    EXPECT_EQ(EntriesOn("20240510")[0]["RecordTime"], TimeAt("20240510", 0));
    EXPECT_EQ(Post("delAnBill", {{"a", "20240510"}, {"b", 1}}), Refused(Refusal::EntryLocked));
    EXPECT_EQ(AddFixed(32, 1), Refused(Refusal::BadDate));
}

TEST_F(ServerBooks, AnEntryGeneratedOvernightDoesNotShiftThePositionsOfARunningApp) {
    AddFixed(11, 100);
    Now = TimeAt("20240311", 0.5);
    Book("20240311", 1);
    Book("20240311", 2);
    // Position 2 must still mean the hand-booked 2 yuan, although the fixed record for this day
    // has come due. The generated entry takes its place behind the remaining one, and later
    // bookings follow it.
    EXPECT_EQ(Post("delAnBill", {{"a", "20240311"}, {"b", 2}}), "OK");
    EXPECT_EQ(Pluck(EntriesOn("20240311"), "Money"), Value({1.0, 100.0}));
    Book("20240311", 3);
    EXPECT_EQ(Pluck(EntriesOn("20240311"), "Money"), Value({1.0, 100.0, 3.0}));
}

TEST_F(ServerBooks, AnEntryStaysWithTheCardThatWasTheDefault) {
    Post("addAnCard1", {{"a", Card(100, false)}});
    Post("addAnCard1", {{"a", Card(50, false)}});
    // No card is marked as default, and the first one is charged. The sum must be exactly -0.3,
    // which adding 0.1 and 0.2 as doubles would miss.
    Book("20240310", 0.1);
    Book("20240310", 0.2);
    Post("editAnCard1", {{"a", Card(50, true)}, {"b", 2}});
    Book("20240310", 40, 38);
    EXPECT_EQ(Booked(), Value({-0.3, 40.0}));

    // Turning the 0.1 expense into an income of 5 and deleting the 0.2 expense brings the first
    // card to 5, although the second is the default by now. The 999 sent next is ignored while
    // Money stays 100.
    Post("editAnBill", {{"a", "20240310"}, {"b", EntryOf(5, 38)}, {"c", 1}});
    Post("delAnBill", {{"a", "20240310"}, {"b", 2}});
    Post("editAnCard1", {{"a", Card(100, true, 999)}, {"b", 1}});
    EXPECT_EQ(Booked(), Value({5.0, 40.0}));
    EXPECT_EQ(Pluck(Post("pullCard1"), "Default"), Value({true, false}));

    Post("delAnCard1", {{"index", 2}});
    Post("addAnCard1", {{"a", Card(1, false)}});
    // The 40 yuan belonged to the deleted card, so removing the entry must leave the new second
    // card at 0. The edit that follows changes Money to 70, and this time the sent sum of 2 is
    // taken.
    Post("delAnBill", {{"a", "20240310"}, {"b", 2}});
    Post("editAnCard1", {{"a", Card(70, true, 2)}, {"b", 1}});
    EXPECT_EQ(Booked(), Value({2.0, 0.0}));
}

TEST_F(ServerBooks, ADreamStartsAtTheAppsEstimateAndFollowsTheBooks) {
    Now = TimeAt("20240310", 8);
    AddFixed(5, 3000, 38);
    SetDream(1000, "20240520");
    // Both ends count: 22 days in March, 30 in April and 20 in May.
    EXPECT_EQ(Dream()["DayLeft"], 72);
    // (3000 × (21/31 + 1 + 20/31) − 1000) / 72, rounded to cents.
    EXPECT_EQ(Dream()["KeZhiPei"], 82.89);

    // The first entry lies before the dream's start and the last is still in the future, so only
    // the 71 count.
    Book("20240309", 500);
    Book("20240310", 71);
    Book("20240311", 500);
    EXPECT_EQ(Dream()["SavedMoney"], -71.0);
    EXPECT_EQ(Dream()["KeZhiPei"], 82.89) << "the app takes today's entries off by itself";
    Now = TimeAt("20240311", 8);
    EXPECT_EQ(Dream()["KeZhiPei"], 81.69); // (3000 × (20/31 + 1 + 20/31) − 71 − 1000) / 71
    EXPECT_EQ(Post("achieveAnDream", {{"a", 1}}), Refused(Refusal::DreamRunning));

    EXPECT_EQ(SetDream(0, "20240520"), Refused(Refusal::BadAmount));
    EXPECT_EQ(SetDream(1, "20240310"), Refused(Refusal::BadDate));
    // An abandoned dream appears neither among the running nor among the finished ones.
    SetDream(1000, "20240520", 1);
    EXPECT_EQ(Post("pullDreams"), Value::object());
    EXPECT_EQ(Post("pullDreams2"), Value::array());
}

TEST_F(ServerBooks, AReachedDreamIsOfferedUntilItIsToldAndThenReported) {
    SetDream(1000, "20241231");
    Book("20240310", 5000, 38);
    EXPECT_EQ(Dream()["Stat"], 2);
    Post("editAnBill", {{"a", "20240310"}, {"b", EntryOf(500, 38)}, {"c", 1}});
    EXPECT_EQ(Dream()["Stat"], 1) << "a mistyped income was put right on the same day";

    for (const double yuan : {10.0, 20.0}) Book("20240331", yuan, 3);
    Book("20240415", 60, 4);
    Book("20240416", 99, 4);
    Post("delAnBill", {{"a", "20240416"}, {"b", 1}});
    Book("20240501", 700, 39);
    // At this moment the savings are 500 - 30 - 60 + 700 = 1110, past the goal of 1000. The read
    // below is what fixes the time of reaching it.
    const int64_t reachedAt = Now = TimeAt("20240502");
    EXPECT_EQ(Dream()["tDone"], reachedAt);
    Now = TimeAt("20240505");
    // This spending would pull the savings under the goal, but a dream once reached on an earlier
    // day stays reached. While it is offered, tDone follows the clock; the report gives the first
    // time.
    Book("20240505", 900);
    EXPECT_EQ(Dream()["Stat"], 2);
    EXPECT_EQ(Dream()["tDone"], Now);

    EXPECT_EQ(Post("achieveAnDream", {{"a", 1}}), "OK");
    EXPECT_EQ(Post("achieveAnDream", {{"a", 1}}), Refused(Refusal::NoSuchRecord));
    const Value report = Post("pullDreams2").at(0);
    // Over three months the income averages (500 + 700) / 3 = 400 and the spending (30 + 60) / 3 =
    // 30. The later 900 and the deleted 99 are not in it.
    const Value expected = {
        {"Stat", 2},           {"tDone", reachedAt},     {"SavedMoney", 1110},  {"averYueRu", 400},
        {"mostYueRuType", 39}, {"averYueZhi", 30},       {"mostYueZhiType", 4}, {"mostMonth1", "202403"},
        {"mostValue1", 2},     {"mostMonth2", "202405"}, {"mostValue2", 700},   {"mostMonth3", "202404"},
        {"mostValue3", 60}};
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(report.at(key), value) << key;
}

TEST_F(ServerBooks, ADreamIsMissedAfterItsLastDayAndMakesWayForTheNext) {
    SetDream(1000, "20240320");
    Now = TimeAt("20240320", 23.9);
    EXPECT_EQ(Dream()["Stat"], 1);
    EXPECT_EQ(Dream()["DayLeft"], 1);
    Now = TimeAt("20240321", 0);
    // Income from the day after the target no longer rescues the old dream, but it counts for the
    // one set on this day.
    Book("20240321", 2000, 38);
    EXPECT_EQ(Dream()["Stat"], 3);

    SetDream(3000, "20240420");
    EXPECT_EQ(Dream()["SavedMoney"], 2000);
    EXPECT_EQ(Pluck(Post("pullDreams2"), "Stat"), Value({3}));
}

TEST_F(ServerBooks, GoingOverTheAllowanceCostsTheNextDaysSignIn) {
    AddFixed(5, 3000, 38);
    SetDream(1000, "20240520");
    // With this income and goal the tenth allows 82.89, so 80 keeps the sign-in of the eleventh.
    // The 200 exceed the allowance and block the twelfth, while the thirteenth is free again.
    Book("20240310", 80);
    Book("20240311", 200);
    const Value signIn = {{"a", "QianDao"}};
    Now += SecondsPerDay;
    EXPECT_TRUE(Post("couldDoAction", signIn).is_object());
    Now += SecondsPerDay;
    EXPECT_EQ(Post("couldDoAction", signIn), Refused(Refusal::SilentNo));
    EXPECT_EQ(Post("qiandao", {{"a", 0}, {"d", 0}}), Refused(Refusal::OverBudget));
    Now += SecondsPerDay;
    EXPECT_TRUE(Post("couldDoAction", signIn).is_object());
}

} // namespace

} // namespace Tamberlis::Server
