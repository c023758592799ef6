/*
 * Checks the summary screen: monthly totals and lists, the calendar, the pie charts, and the note
 * and sticker kept for each day. Bookings are made through Book before the screen opens, and
 * Restart begins a new run to see what was stored and what has to be fetched. The month list and
 * the calendar turn their months separately. Cells and sticker places count from zero.
 */
#include <cmath>

#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Panels/Summary/SummaryPanel.h"
#include "Tests/Support/BooksJourney.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Event = Panels::SummaryPanel::PanelEventId;
constexpr int Screen = PanelId::Summary;
// In UTC this is 23:00 on 9 April, so taking the date from UTC would mark the wrong day as today.
constexpr const char* InApril = "2026-04-10T07:00:00+08:00";

/// March 2026 begins on a Sunday, so its day n is in cell n - 1.
struct Summary : BooksJourney {
    void SetUp() override { StartAtHome(); }
    void Open() { Tap(PanelId::MainPage, 1003); }
    void Restart(const std::string& now = "") {
        StartAtHome(now);
        Open();
    }

    static Panels::SummaryDataSet& View() { return Model<Panels::SummaryDataSet>(Screen); }
    // Rounds the chart's first series to whole percents, halves away from zero, so 12.5 would
    // become 13.
    static List<long> Slices(PieChartSetting& chart) {
        List<long> percents;
        for (const auto& point : chart.GetComponent<PieChart>()->Series()[0].Points)
            percents.push_back(std::lround(point.Value));
        return percents;
    }

    void Write(const std::string& note) { app->Type(Screen, "InputSumTip", note); }
    // The tab is chosen before the place, because a place counts within its tab. Nothing is kept
    // until the confirmation.
    void Stick(Event tab, int place) {
        Tap(Screen, Event::OpenStickerPage);
        Tap(Screen, tab);
        Tap(Screen, Event::SelectStickerPage, place);
        Tap(Screen, Event::ConfirmStickerPage);
    }
};

TEST_F(Summary, AnEarlierMonthIsFetchedWhenItIsShown) {
    Book({2026, 3, 2, 9, 30}, 25.5, true);
    StartAtHome(InApril);
    Book({2026, 4, 9}, 8, true);
    Open();
    // April 2026 begins on a Wednesday, so three cells come before the 1st and the 10th falls in
    // cell 12.
    EXPECT_TRUE(View().ListDate[12].ActiveToday); // the 10th, though it is still the 9th in UTC
    EXPECT_EQ(View().TextTargetStat, "0.00%");
    EXPECT_EQ(View().TextTargetDate, "2026/4/10");

    Tap(Screen, Event::BtnListMonthLast);
    EXPECT_EQ(View().TextMonthPay, "¥25.50");
    // Only the list has turned to March; the calendar still stands on April.
    EXPECT_EQ(View().TextDateMonth, "4月");
    // The booking made with true as its last argument is the one this list shows.
    Tap(Screen, Event::BtnListUnnecessary);
    ASSERT_EQ(View().ListMonth->Count(), 1);
    EXPECT_EQ(View().ListMonth[0].TextTime, "09:30");

    // A new run forgets the fetched month, so this time the calendar has to bring March in.
    Restart(InApril);
    Tap(Screen, Event::BtnDateMonthLast);
    Tap(Screen, Event::BtnDate, 1);
    // The day's amount drops the trailing zero that the month total keeps.
    EXPECT_EQ(View().TextPicMoney, "¥25.5");
    EXPECT_EQ(View().ListDay[0].TextType, "住房  100.00%");
    EXPECT_THAT(Slices(*View().DayPieChart), ElementsAre(100));
    EXPECT_FALSE(View().ListDate[0].ActiveGreen); // before the registration
    EXPECT_TRUE(View().ListDate[2].ActiveGreen);

    EventManager::Send(PanelEventHandlerId::DreamInfoReset);
    // On the March page cell 9 is the 10th, today's day number, and nothing was booked then.
    EXPECT_TRUE(View().ListDate[9].ActiveSelect);
    EXPECT_EQ(View().TextPicMoney, "¥0");

    Tap(Screen, Event::BtnDayDetail);
    EXPECT_TRUE(IsShown(Details));
}

TEST_F(Summary, SmallLabelsShareOneSlice) {
    std::uint32_t label = BookkeepingLabelConfig::ExpenseLabelBegin();
    // The amounts add up to 100, so each is also its percentage, and each gets a label of its own.
    for (const double money : {5, 30, 10, 20, 5, 15, 10, 5}) Book({2026, 3, 2}, money, false, label++);
    Open();
    EXPECT_EQ(View().TextMonthPay, "¥100.00");
    EXPECT_EQ(View().ListMonth->Count(), 8);
    // The six largest keep their slices and the other two fives share the last 10. The day's chart
    // below shows only the five largest, 85 in all, without a shared slice.
    EXPECT_THAT(Slices(*View().MonthPieChart), ElementsAre(30, 20, 15, 10, 10, 5, 10));
    EXPECT_THAT(Slices(*View().DayPieChart), ElementsAre(30, 20, 15, 10, 10));

    Tap(Screen, Event::BtnListIncome);
    EXPECT_EQ(View().TextMonthPay, "¥0.00");
    EXPECT_THAT(Slices(*View().MonthPieChart), IsEmpty());
}

TEST_F(Summary, ANoteAndAStickerStayOnTheirOwnDays) {
    Open();
    // Cell 4 is 5 March and cell 6 is 7 March.
    Tap(Screen, Event::BtnDate, 4);
    Write("散步");
    Tap(Screen, Event::BtnDate, 6);
    Stick(Event::ChangeStickerPage2, 2);
    Tap(Screen, Event::Close);
    // One request for the note and one for the sticker; moving between days sends no extra ones.
    EXPECT_EQ(Requests("editAnBill").Count(), 2);

    Restart();
    // A day with a note but no sticker gets the note icon in the calendar.
    EXPECT_EQ(View().ListDate[4].SpriteIcon, "sticker_note");
    EXPECT_EQ(View().ListDate[6].SpriteIcon, "sticker_cake");
    Tap(Screen, Event::BtnDate, 4);
    EXPECT_EQ(View().InputSumTip, "散步");
    EXPECT_FALSE(View().ActiveSticker);
    Tap(Screen, Event::BtnDate, 6);
    EXPECT_EQ(View().InputSumTip, "");
    EXPECT_TRUE(View().ActiveSticker);
}

TEST_F(Summary, NeitherNoteNorStickerErasesTheOtherOnASlowLine) {
    Open();
    Tap(Screen, Event::BtnDate, 0);
    // The sticker choice is confirmed while the note is still on its way, so neither request may
    // send a stale copy of the other's value.
    app->Network().SetLatency(4);
    Write("散步");
    Stick(Event::ChangeStickerPage1, 0);
    app->Wait(10);

    Restart(InApril);
    // Set after the start so that only the fetch of March is slow. The sticker is chosen before
    // the stored note has arrived and must not overwrite it with an empty one.
    app->Network().SetLatency(4);
    Tap(Screen, Event::BtnDateMonthLast);
    Stick(Event::ChangeStickerPage3, 0);
    app->Wait(10);
    EXPECT_EQ(View().InputSumTip, "散步");
    EXPECT_EQ(DataSetManager::MyUser()->Bills->At("20260301")->Remark, "散步");
    EXPECT_EQ(View().SpriteStickerIcon, "sticker_sakura");
}

TEST_F(Summary, AStickerComesOffOnlyWhenAsked) {
    Open();
    Stick(Event::ChangeStickerPage2, 0);
    RequestNames();
    Tap(Screen, Event::OpenStickerPage);
    // Confirming without a choice changes nothing and so sends nothing.
    Tap(Screen, Event::ConfirmStickerPage);
    EXPECT_THAT(Requests("editAnBill"), IsEmpty());

    // The first place of the first tab is the choice that takes a sticker off. Today is 2 March,
    // hence cell 1 below.
    Stick(Event::ChangeStickerPage1, 0);
    EXPECT_FALSE(View().ActiveSticker);
    EXPECT_FALSE(View().ListDate[1].ActiveIcon);
}

TEST_F(Summary, TheChooserTurnsItsPagesAndOpensOnTheDaysSticker) {
    Open();
    Tap(Screen, Event::OpenStickerPage);
    // Dragging 150 to the left turns to the last page, where the scroll position is 1.
    app->Drag({600, 667}, {450, 667});
    app->Wait(1);
    EXPECT_NEAR(View().ScrollStickerRect->HorizontalNormalizedPosition(), 1, 0.001);
    Tap(Screen, Event::SelectStickerPage, 8);
    Tap(Screen, Event::ChangeStickerPage2);
    // Closing without confirming drops the choice made above.
    Tap(Screen, Event::CloseStickerPage);

    Stick(Event::ChangeStickerPage1, 8);
    Tap(Screen, Event::OpenStickerPage);
    // What was chosen as place 8 is marked at entry 9 of the list, so the two indexes are not
    // interchangeable.
    EXPECT_TRUE(View().ListSticker[9].ActiveSelect);
    EXPECT_EQ(View().ListSticker->Count(), 36);
    EXPECT_NEAR(View().ScrollStickerRect->HorizontalNormalizedPosition(), 1, 0.001);
}

} // namespace
} // namespace Tamberlis
