/*
 * Takes savings goals from planning to success, failure or abandonment and reads the figures shown
 * on the way. Restarting at a later date makes time pass: a start on the dream page checks whether
 * the goal was reached or missed since. The form, the server's record and the report are checked
 * separately, because a failed request must change none of them. Amounts are typed as text and
 * must be readable before anything is sent.
 */
#include <gmock/gmock.h>

#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Panels/DreamComplete/DreamCompletePanel.h"
#include "Scripts/Panels/Guide/GuideDataSet.h"
#include "Scripts/Panels/Shared/Books.h"
#include "Scripts/Panels/SystemPrompt/SystemPromptPanel.h"
#include "Tests/Support/DreamJourney.h"

namespace Tamberlis {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

struct Dreams : DreamJourney {
    static constexpr int Report = PanelId::DreamComplete;
    using ReportEvent = Panels::DreamCompletePanel::PanelEventId;
    using BoxEvent = Panels::SystemPromptPanel::PanelEventId;

    // Waits after confirming, so the answer and the seal's appearance are over before a test
    // looks.
    void Plan(const std::string& title, const std::string& amount) {
        app->Type(Dream, "InputDreamTitle", title);
        app->Type(Dream, "InputTargetMoney", amount);
        Tap(Dream, DreamEvent::Confirm);
        app->Wait(1);
    }

    void Abandon() {
        Hold(Dream, DreamEvent::DreamLongPress);
        Tap(PanelId::SystemPrompt, BoxEvent::ConfirmPrompt);
    }
};

TEST_F(Dreams, OneIsReachedAndOneMissedAndEachIsToldOnceAndReported) {
    StartAtDream();
    Tap(Dream, DreamEvent::ClickFixedIncome);
    AddFixed(5, "3100");
    Tap(Fixed, FixedEvent::Close);
    Plan("看海", "500");
    EXPECT_TRUE(DreamModel().ActiveSeal && DreamModel().ActiveStarLight);
    EXPECT_EQ(DreamModel().TextDayLeft(), "10天");
    // The figure is what may be spent in a day: 3100 / 31 = 100 of income less 500 / 10 = 50 for
    // the goal.
    EXPECT_EQ(DreamModel().TextDailyMoney(), "¥50.00");
    EXPECT_EQ(Panels::Books::DayBudget(), 50);
    Book(DateTime(2026, 3, 2, 12), 140);

    StartAtDream("2026-03-03T12:00:00+08:00");
    // After spending 140 with 9 days left, 100 - (500 + 140) / 9 = 28.89.
    EXPECT_EQ(DreamModel().TextDailyMoney(), "¥28.89");

    // It is still the 4th in UTC.
    StartAtDream("2026-03-05T07:00:00+08:00");
    EXPECT_TRUE(DreamModel().ActiveSuccess);
    Tap(Dream, DreamEvent::ActiveDreamHit);
    EXPECT_EQ(DreamModel().TextDayLeft(), "--");
    // Markup and a format placeholder in the title must appear in the report exactly as typed.
    Plan("<b>{0}</b>", "9000");

    StartAtDream("2026-03-16T12:00:00+08:00");
    DismissTip(41);
    // The failure has been told once, so another start shows neither the prompt nor the failed
    // state.
    StartAtDream();
    EXPECT_FALSE(IsShown(PanelId::SystemPrompt) || DreamModel().ActiveFail);
    Tap(Dream, DreamEvent::ShowCompleteDreamPage);
    Tap(Report, ReportEvent::PanelEventLeft);
    EXPECT_THAT(Texts(Report), IsSupersetOf({"<b>{0}</b>", "梦想已于2026年03月15日失败！", "本次梦想目标金额是¥9000"}));
    Tap(Report, ReportEvent::PanelEventRight);
    Tap(Report, ReportEvent::PanelEventRight);
    EXPECT_THAT(Texts(Report), IsSupersetOf({"看海", "梦想已于2026年03月05日达成！", "一共历时2天",
                                             "每月平均收入¥3100，其中工资占比最多", "2026年03月记录了1笔支出",
                                             "2026年03月支出¥140，是消费最多的一个月"}));
}

TEST_F(Dreams, TheTutorialShowsItsOwnEstimate) {
    StartAtDream("2024-03-10T00:00:00+00:00");
    DataSetManager::Time() = DataSetManager::GetToday().Date().ToUnixSeconds();
    DataSetGameConfig::GuideMode() = true;
    DreamModel().TextFixedIncome = "¥5000";
    DreamModel().TextFixedPay = "¥2000";
    DreamModel().TextTargetTime = "2024/5/20";
    Plan("看海", "1000");
    // From 10 March to 20 May both ends count: 22 + 30 + 20 = 72 days. The daily figure is (5000 -
    // 2000) / 31 - 1000 / 72 = 82.89.
    EXPECT_EQ(DreamModel().TextDayLeft(), "72天");
    EXPECT_EQ(DreamModel().TextDailyMoney(), "¥82.89");
    EXPECT_FALSE(IsShown(Dream));
}

TEST_F(Dreams, WhatCannotBeReadIsNotSentAndAFailedSaveEarnsNoSeal) {
    StartAtDream();
    RequestNames();
    // "1e999" exceeds the range of a double and "nan" is accepted by common number parsers, so
    // parsing without an error is not enough to accept an amount.
    for (const char* amount : {"", "012", "五百", "1e999", "nan"}) Plan("看海", amount);
    EXPECT_THAT(RequestNames(), IsEmpty());

    app->Network().Drop("setAnDream");
    Plan("看海", "500");
    EXPECT_FALSE(DreamModel().ActiveSeal || DreamModel().ActiveStarLight);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Dreams, AbandoningIgnoresTheFormAndNeverStaysArmed) {
    StartAtDream();
    Plan("看海", "500");
    app->Network().Drop("setAnDream");
    Abandon();
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The failed request must also cancel the intent to abandon. If it lingered, this ordinary
    // save would delete the dream.
    Tap(Dream, DreamEvent::Calculate);
    EXPECT_EQ(DataSetManager::MyUser()->DreamId(), 1);

    // An empty amount blocks planning but must not block giving up.
    app->Type(Dream, "InputTargetMoney", "");
    Abandon();
    EXPECT_EQ(DataSetManager::MyUser()->DreamId(), 0);
    EXPECT_FALSE(DreamModel().ActiveSeal);
}

TEST_F(Dreams, TheGuidanceLeadsToTheInitialMoneyAndADreamIsConcludedOnce) {
    constexpr int CloseBubble = 1000;
    StartAtHome();
    Show(Dream);
    Tap(PanelId::Dialogue, CloseBubble);
    // The guide stores its click area with the vertical axis the other way round, so the point is
    // flipped before the tap.
    app->TapAt(Drive::Flipped(Model<Panels::GuideDataSet>(PanelId::Guide).PosClickArea->XY()));
    app->Wait(0.5);
    app->Type(PanelId::SystemPrompt, "InputDeposit", "700");
    app->Type(PanelId::SystemPrompt, "InputDebt", "100");
    Tap(PanelId::SystemPrompt, BoxEvent::Sure);
    // 700 saved less 100 owed leaves 600, so a goal of 600 is reached at once.
    app->Type(Dream, "InputTargetMoney", "600");
    Tap(Dream, DreamEvent::Calculate);

    // Each showing starts a check, and the first is still waiting for its answer.
    app->Network().SetLatency(3);
    for (int showing = 0; showing < 2; ++showing) {
        PanelManager::Close(Dream);
        Show(Dream);
    }
    app->Wait(10);
    // The second showing starts its check before the first is answered; both find the goal
    // reached, but it may be reported once.
    EXPECT_EQ(Requests("achieveAnDream").Count(), 1);
    EXPECT_TRUE(DreamModel().ActiveSuccess && DreamModel().ActiveComplete);
    EXPECT_FALSE(IsShown(PanelId::Guide));
}

TEST_F(Dreams, TheReportLeavesOutTheLinesThatItCannotMake) {
    StartAtHome();
    // The type 9999 is unknown and the month "2026" lacks its month digits, so their two lines
    // stay empty. "202601" is complete, and its line appears even with a negative amount.
    app->Network().Reply("pullDreams2", R"([{"Stat":2,"t":1,"tDone":1,"mostYueRuType":9999,"mostMonth1":"2026",)"
                                        R"("mostValue1":3,"mostMonth3":"202601","mostValue3":-2.5}])");
    NetworkManager::PullCompleteDreams().Forget();
    app->Wait(0.5);
    Show(Report);
    const auto& page = Model<Panels::DreamCompleteDataSet>(Report);
    EXPECT_EQ(page.Text4() + page.Text6(), "");
    EXPECT_THAT(Texts(Report), testing::Contains("2026年01月支出¥-2.5，是消费最多的一个月"));
}

} // namespace
} // namespace Tamberlis
