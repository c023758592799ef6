/*
 * Checks the lists of fixed income and expense records, from the keypad to the bills booked on the
 * server. SetUp opens the expense list, SwitchTo closes the open list before it opens the other
 * kind, and Rows reads the amounts as the screen words them. The tests name records by row, so
 * they depend on how rows move when a record is changed or deleted.
 */
#include <gmock/gmock.h>

#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Panels/DailyDetail/RowModes.h"
#include "Tests/Support/DreamJourney.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct FixedRecords : DreamJourney {
    void SetUp() override {
        StartAtDream();
        Tap(Dream, DreamEvent::ClickFixedExpend);
    }

    void SwitchTo(DreamEvent kind) {
        Tap(Fixed, FixedEvent::Close);
        Tap(Dream, kind);
    }

    static List<std::string> Rows() {
        List<std::string> amounts;
        for (const auto& row : FixedModel().ListRecords->Data()) amounts.push_back(row->TextMoney);
        return amounts;
    }
};

// Both kinds get records on day 5, so a change that reached the wrong list or row would show in
// the amounts.
TEST_F(FixedRecords, ChangesReachTheRightRecordAndAreBookedOnTheirDay) {
    AddFixed(5, "10");
    SwitchTo(DreamEvent::ClickFixedIncome);
    AddFixed(5, "123456");
    SwitchTo(DreamEvent::ClickFixedExpend);
    AddFixed(5, "30");
    Tap(Fixed, FixedEvent::BtnRecord, 0);
    Tap(Fixed, FixedEvent::BtnCounterType);
    Tap(Fixed, FixedEvent::BtnChooseLabel, 0);
    Tap(Fixed, FixedEvent::BtnLabelTypeCLose);
    // Row 0 holds the 10, and the keypad goes on from it: 10 + 10.5 = 20.5. The changed record
    // then stands after the 30.
    FixedKeys("+10.5=");
    ASSERT_THAT(Rows(), ElementsAre("¥30", "¥20.5"));
    Tap(Fixed, FixedEvent::DeleteAll);
    Tap(Fixed, FixedEvent::BtnDeleteRecord, 0);
    EXPECT_EQ(FixedModel().ListRecords[0].TextType(), "餐饮");
    // Day 5 has index 4. The income of 123456 is shown in units of 10000, rounded to two decimals:
    // 12.35.
    EXPECT_EQ(FixedModel().ListDays[4].TextDayMoney(), "<color=#62CDD1>¥12.35万\n<color=#5A2727>¥20.5");
    Tap(Fixed, FixedEvent::Close);
    EXPECT_EQ(DreamModel().TextFixedPay(), "¥20.5");

    StartAtHome("2026-03-05T09:00:00+08:00");
    const DateTime day(2026, 3, 5);
    EXPECT_THAT(OnServer(day), testing::UnorderedElementsAre(123456, 20.5));
    Show(Details, Panels::DailyDetailPanelParam{PanelId::Summary, day});
    ASSERT_EQ(DetailsModel().ListBills->Count(), 2);
    for (const auto& row : DetailsModel().ListBills->Data()) EXPECT_TRUE(Panels::RowModes::IsLocked(*row));
}

TEST_F(FixedRecords, TapsDuringASlowRequestChangeNoOtherRecord) {
    AddFixed(5, "1");
    AddFixed(5, "2");
    AddFixed(6, "3");
    app->Network().SetLatency(3);
    Tap(Fixed, FixedEvent::DeleteAll);
    Tap(Fixed, FixedEvent::BtnDeleteRecord, 0);
    // Sent before the first deletion is answered. It must not remove the 2, which is about to move
    // up to row 0.
    Tap(Fixed, FixedEvent::BtnDeleteRecord, 0);
    Tap(Fixed, FixedEvent::BtnRecord, 1);
    EXPECT_FALSE(FixedModel().ActiveCounter);

    // The rows move up while the last one is on the keypad.
    Tap(Fixed, FixedEvent::BtnRecord, 2);
    app->Wait(3);
    app->Network().SetLatency(0);
    // The record opened at row 2 is at row 1 by now. The 0 is appended to its 3, so the 30 shows
    // that the edit followed the record and not the row.
    FixedKeys("0=");
    EXPECT_THAT(Rows(), ElementsAre("¥2", "¥30"));
}

TEST_F(FixedRecords, AnEditKeepsItsSignAndSendsNothingForARecordThatIsGone) {
    // 5 - 10 leaves -5, and confirming it again without a change must keep the minus.
    AddFixed(5, "5-10");
    Tap(Fixed, FixedEvent::BtnRecord, 0);
    FixedKeys("=");
    EXPECT_THAT(Rows(), ElementsAre("¥-5"));

    Tap(Fixed, FixedEvent::BtnRecord, 0);
    DataSetManager::DeleteFixedReceipt(5, 0).Forget();
    app->Wait(0.5);
    // Takes the requests sent so far, the deletion among them, so that the last check sees just
    // what the keypad sends.
    RequestNames();
    FixedKeys("=");
    EXPECT_THAT(RequestNames(), IsEmpty());
}

TEST_F(FixedRecords, TwentyOfAKindStopAddingAndAnUnknownLabelIsSkipped) {
    auto& records = ListUnder(*DataSetManager::MyUser()->FixedBills, 9);
    // Makes 21 records, the first with an unknown label. It is skipped, so the title counts 20 and
    // numbering starts at the next one.
    for (int index = 0; index <= 20; ++index) {
        records.push_back(DataSetFactory::Instantiate<IReceiptDataSet>());
        records.back()->Type = index == 0 ? 9999 : BookkeepingLabelConfig::ExpenseLabelBegin();
    }
    SwitchTo(DreamEvent::ClickFixedExpend);
    EXPECT_EQ(FixedModel().TextTitleNumber(), "20");
    EXPECT_EQ(FixedModel().ListRecords[0].TextIndex(), "1");
    // Index 4 is day 5, while the records stand under 9: the limit holds for the kind, not for a
    // single day.
    Tap(Fixed, FixedEvent::BtnDate, 4);
    EXPECT_FALSE(FixedModel().ActiveCounter);

    // Changing a record stays possible at the limit. The list is then closed with its keypad open,
    // which must not reappear when the other kind is shown.
    Tap(Fixed, FixedEvent::BtnRecord, 19);
    EXPECT_TRUE(FixedModel().ActiveCounter);
    PanelManager::Close(Fixed);
    Tap(Dream, DreamEvent::ClickFixedIncome);
    EXPECT_FALSE(FixedModel().ActiveCounter);
}

} // namespace
} // namespace Tamberlis
