/*
 * Drives the bookkeeping keypad and its calendar through taps and typed keys, then compares the
 * view model, the texts on screen and the entries the server holds. Latency and faults set on the
 * network separate what the client shows at once from what it shows after an answer. Several tests
 * start the app again to see what was really stored.
 */
#include <gmock/gmock.h>

#include "Platform/Device/Preferences.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Panels/Shared/ScreenTutorial.h"
#include "Tests/Support/BooksJourney.h"

namespace Tamberlis {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using Bookkeeping = BooksJourney;

const DateTime Today(2026, 3, 2);

TEST_F(Bookkeeping, AnEntryIsListedOnceAcceptedAndOutlivesARestart) {
    StartPractised();
    app->Type(Entry, "InputRemark", "牛肉面");
    app->Network().SetLatency(1);
    Keys(Entry, "1+2.5=");
    // The list writes the sign as ￥ and the sum as ¥, so the sum, which counts the entry at once,
    // cannot satisfy a search for the list's text.
    EXPECT_THAT(Texts(Entry), Not(Contains("￥3.5")));
    EXPECT_EQ(EntryModel().TodaySum(), "¥3.5");
    app->Wait(1.5);
    EXPECT_THAT(Texts(Entry), Contains("￥3.5"));
    const auto sent = Requests("addAnBill");
    ASSERT_EQ(sent.Count(), 1);
    EXPECT_EQ(sent[0]["b"]["Money"], 3.5);

    StartAtKeypad();
    EXPECT_THAT(Texts(Entry), IsSupersetOf({"￥3.5", "牛肉面", "12:00支出"}));
}

TEST_F(Bookkeeping, FastEntriesAllCountAndOnlyPositiveAmountsAreSent) {
    StartPractised();
    app->Network().SetLatency(1);
    // Read as keys: an empty amount, then 5-9 = -4, then 12, an empty amount again and 30000000.5.
    // Two are positive, so two are sent, and 30000012.5 is the sum. A 32-bit float could not hold
    // these halves.
    Keys(Entry, "=5-9=12==30000000.5=");
    EXPECT_EQ(EntryModel().TodaySum(), "¥30000012.5");
    app->Wait(2);
    app->Network().SetLatency(0);
    EXPECT_EQ(EntryModel().TodaySum(), "¥30000012.5");
    EXPECT_EQ(EntryModel().Receipts->Count(), 2);
    EXPECT_THAT(OnServer(Today), ElementsAre(12, 30000000.5));
}

TEST_F(Bookkeeping, AfterAFailedRequestItShowsWhatTheServerHolds) {
    StartAtKeypad();
    // The dropped request never reaches the books, so the sum falls back to ¥0; the lost answer
    // further down leaves its 7 on the server, and the sum must include it.
    app->Network().Drop("addAnBill");
    Keys(Entry, "5=");
    app->Wait(1);
    EXPECT_EQ(EntryModel().TodaySum(), "¥0");
    EXPECT_FALSE(Panels::ScreenTutorial::IsOn());

    app->Network().Lose("addAnBill");
    Keys(Entry, "7=");
    app->Wait(1);
    EXPECT_EQ(EntryModel().TodaySum(), "¥7");
    EXPECT_THAT(Texts(Entry), Contains("￥7"));
    TakeErrors();
}

TEST_F(Bookkeeping, EntriesLandOnTheDayThatIsShown) {
    // 1 August 2026 is a Saturday, so the 31st, a Monday, falls in the sixth week that the month
    // touches.
    const DateTime sixthWeek(2026, 8, 31);
    StartAtKeypad();
    PickDate(Entry, sixthWeek, 5);
    Keys(Entry, "1=");
    // Opening the calendar and closing it without a choice must keep the chosen day for the second
    // entry.
    Tap(Entry, EntryEvent::BtnCounterDate);
    Tap(Calendar, CalendarEvent::Close);
    Keys(Entry, "2=");
    app->Wait(1);
    EXPECT_EQ(EntryModel().TextDate(), "08-31");
    EXPECT_THAT(OnServer(sixthWeek), ElementsAre(1, 2));
    EXPECT_FALSE(Panels::ScreenTutorial::IsOn());
}

TEST_F(Bookkeeping, LabelsRankByUseAndADamagedRankingIsReplaced) {
    StartAtHome();
    // Unfinished JSON stands in the stored ranking before the screen reads it.
    Preferences::SetString("Bookkeeping14", "[{");
    StartPractised();
    Tap(Entry, EntryEvent::ReceiptTypeClick, 7);
    Tap(Entry, EntryEvent::BtnLabelIcon, 12);
    const std::string chosen = EntryModel().LableReceiptTypes[12].Name;
    EXPECT_FALSE(EntryModel().ReceiptTypes[0].IsSelected);
    Keys(Entry, "9=");
    Tap(Entry, EntryEvent::BtnIncomeIcon);
    Keys(Entry, "20=");
    app->Wait(0.5);
    // 20 of income less the 9 spent.
    EXPECT_EQ(EntryModel().SurplusStr(), "￥11.00");

    StartAtKeypad();
    // One use puts the label first, but the order is seen after the restart.
    EXPECT_EQ(EntryModel().ReceiptTypes[0].Name(), chosen);
    EXPECT_EQ(EntryModel().Receipts[0].Name(), chosen);
}

TEST_F(Bookkeeping, TheBudgetPageCountsTheWholeWeekAcrossTwoMonths) {
    StartPractised("2026-03-01T12:00:00+08:00");
    // 1 March 2026 is a Sunday, so its week begins on Monday 23 February; these six days spend 300
    // of it.
    for (int day = 23; day <= 28; ++day) Book(DateTime(2026, 2, day, 9), 50);
    StartAtKeypad();
    const auto dream = DataSetFactory::Instantiate<IDreamRecoverdDataSet>();
    // At 50 a day the week has 7 * 50 - 300 = 50 left. March has 31 * 50 = 1550, as the entries in
    // February do not count towards it.
    dream->KeZhiPei = 50;
    (*DataSetManager::MyDream()->DreamInfo)[1] = dream;
    PickDate(Entry, DateTime(2026, 3, 1));
    Tap(Entry, EntryEvent::BtnShowBudgetSummary);
    const auto& page = EntryModel();
    EXPECT_EQ(page.TextWeekBalance(), "￥50.00");
    EXPECT_EQ(page.TextMonthBalance(), "￥1550.00");
    EXPECT_THAT(Texts(Entry), IsSupersetOf({"本周剩余1天", "本月剩余31天"}));
}

TEST_F(Bookkeeping, TheCalendarStopsAtTheFirstAndTheLastYear) {
    StartAtHome();
    // Steps once by year and once by month from the given date and returns the heading; at either
    // limit both steps must leave it unchanged.
    const auto stepFrom = [&](const char* date, CalendarEvent year, CalendarEvent month) {
        Show(Calendar, std::string(date) + "|Bookkeeping");
        Tap(Calendar, year);
        Tap(Calendar, month);
        const auto& model = Model<Panels::CalendarDataSet>(Calendar);
        Tap(Calendar, CalendarEvent::Close);
        return model.TextYear() + model.TextMonth();
    };
    EXPECT_EQ(stepFrom("0001/1/5", CalendarEvent::BtnLeftYear, CalendarEvent::BtnLeftMonth), "1年1月");
    EXPECT_EQ(stepFrom("9999/12/5", CalendarEvent::BtnRightYear, CalendarEvent::BtnRightMonth), "9999年12月");
}

TEST_F(Bookkeeping, ADreamDateMustLieAfterToday) {
    StartAtHome();
    List<std::string> answers;
    EventManager::AddListener(PanelEventHandlerId::SetDreamDate,
                              [&](const Object& date) { answers.push_back(date.ToString()); });
    Show(Calendar, "2026/3/2|Dream");
    // The calendar opens on today's date, which is refused with a tip and sends no answer.
    Tap(Calendar, CalendarEvent::BtnConfirmDate);
    DismissTip(1);
    EXPECT_THAT(answers, IsEmpty());
    Tap(Calendar, CalendarEvent::BtnRightYear);
    Tap(Calendar, CalendarEvent::BtnConfirmDate);
    // Stepping the year from 2 March selected the first day of the month.
    EXPECT_THAT(answers, ElementsAre("2027/3/1"));
}

} // namespace
} // namespace Tamberlis
