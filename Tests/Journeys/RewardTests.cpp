/*
 * Plays the ways a player is rewarded, from the daily sign-in and activity claims to the ticket
 * draw, the prize popup and the mailbox. The tests tap panels by event id, let simulated time pass
 * with Wait, and then read the panel's data set or the balances in DataSetManager. Prizes surface
 * in LuckyPrompt, which queues them, so a popup must be closed before the next award can be seen.
 * Restarting with StartAtHome inside a test checks what survives a restart or moves play to
 * another date.
 */
#include "Platform/Base/Format.h"
#include "Scripts/Config/ShopItemsConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Panels/Activity/ActivityPanel.h"
#include "Scripts/Panels/LuckyDraw/LuckyDrawPanel.h"
#include "Scripts/Panels/LuckyPrompt/LuckyPromptPanel.h"
#include "Scripts/Panels/Mailbox/MailboxPanel.h"
#include "Scripts/Panels/Shared/Letters.h"
#include "Scripts/Panels/SignIn/SignInPanel.h"
#include "Tests/Support/Journey.h"

namespace Tamberlis::Panels {
namespace {

using testing::Contains;
using testing::IsEmpty;
using Popup = LuckyPromptPanel::PanelEventId;
using Draw = LuckyDrawPanel::PanelEventId;
using SignIn = SignInPanel::PanelEventId;

struct Rewards : Journey {
    // Leaves the draw panel open with the given number of tickets. The settings file is written
    // before the start, and the tickets are requested before the panel is shown.
    void OpenDraw(int tickets) {
        folder.Write("settings.toml", "[server]\ndebug_grant = true\n");
        StartAtHome();
        NetworkManager::TestGetItem(DataSetManager::LotteryMoney, tickets).Forget();
        Show(PanelId::LuckyDraw);
    }
    // Below five seconds the video is left early through its close button; from five on it is
    // taken as finished and nothing is tapped. So 1 abandons it and 6 sees it through.
    void WatchVideo(double seconds) {
        app->Wait(seconds);
        if (seconds < 5) app->TapText("关闭");
        app->Wait(0.5);
    }
    /// Accepts what the popup shows, choosing the second prize if it asks.
    void Collect() {
        if (Shown().ActiveSignInAward) {
            // Places count from zero, so 1 is the second prize. The choice has to precede the
            // confirmation.
            Tap(PanelId::LuckyPrompt, Popup::SignInAwardChoose, 1);
            Tap(PanelId::LuckyPrompt, Popup::SignInAwardConfirm);
        }
        app->Wait(1);
        Tap(PanelId::LuckyPrompt, Popup::Close);
    }
    static LuckyPromptDataSet& Shown() { return Model<LuckyPromptDataSet>(PanelId::LuckyPrompt); }
    static int Fund() { return DataSetManager::GetBalance(DataSetManager::Fund); }
    static bool IsDrawing() { return Model<LuckyDrawDataSet>(PanelId::LuckyDraw).ActiveDrawingPrice; }
};

TEST_F(Rewards, EightDaysOfClaimsArriveOnceEach) {
    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE(day);
        // The dates run one ahead of the counter: day 1 is 2 March and day 8 is 9 March, padded to
        // two digits.
        StartAtHome(Format("2026-03-{0:00}T12:00:00+08:00", day + 1));
        Show(PanelId::SignIn);
        // Skipping the tutorial has claimed the first day.
        if (day > 1) {
            Tap(PanelId::SignIn, SignIn::ReceiveAward);
            Collect();
        }
        auto& board = Model<SignInDataSet>(PanelId::SignIn);
        // The board holds seven slots and then begins again. On day 7 the limit is 6 and each slot
        // is sealed; on day 8 it is 7 % 7 = 0, so only the first slot is.
        for (int slot = 0; slot < 7; ++slot) EXPECT_EQ(board.ListIcons[slot].ActiveSeal, slot <= (day - 1) % 7);
        EXPECT_TRUE(board.ActiveLine && !board.ActiveGet && !board.ActiveDouble);
        // The eighth day serves only to show the board starting over, so the activity is claimed
        // on seven days.
        if (day == 8) break;

        Show(PanelId::Activity);
        Tap(PanelId::Activity, ActivityPanel::PanelEventId::Activity);
        Collect();
        // A second claim on the same day must find no button to tap, which the driver reports by
        // throwing.
        EXPECT_THROW(app->Tap(PanelId::Activity, ActivityPanel::PanelEventId::Activity), Failure);
    }
    EXPECT_EQ(DataSetManager::MyUser()->SignIn->FirstRound, 1);
    // These are lower bounds, 13 and 18, so further grants to the same balances do not fail the
    // test.
    EXPECT_GE(DataSetManager::GetBalance(DataSetManager::LotteryMoney), 8 + 5);
    EXPECT_GE(DataSetManager::GetBalance(DataSetManager::ClothesMoney), 12 + 6);
    EXPECT_TRUE(DataSetManager::IsItemHas(90010302));
}

TEST_F(Rewards, OnlyAVideoWatchedToItsEndDoublesTheSignIn) {
    // The first start uses up the first day's claim with its tutorial, so the second, dated 3
    // March, has a claim still open to double.
    StartAtHome();
    StartAtHome("2026-03-03T12:00:00+08:00");
    const int before = Fund();
    Show(PanelId::SignIn);
    // Reading the names also empties the request log, so the checks below count only what is sent
    // from here on.
    RequestNames();
    Tap(PanelId::SignIn, SignIn::DoubleReceiveAward);
    WatchVideo(1);
    // Leaving after one second must not send the sign-in, which keeps the claim open for the
    // second try.
    EXPECT_THAT(Requests("qiandao"), IsEmpty());

    Tap(PanelId::SignIn, SignIn::DoubleReceiveAward);
    WatchVideo(6);
    // The full video pays twice the day's 70, so the balance rises by 140.
    EXPECT_EQ(Fund() - before, 2 * 70);
}

TEST_F(Rewards, OneTicketBuysOneDrawAndARefusalLeavesTheMachineUsable) {
    OpenDraw(1);
    // Ten draws with one ticket are refused with tip 322, and the ticket must still be there for
    // the steps below.
    Tap(PanelId::LuckyDraw, Draw::BtnUseTenTicket);
    DismissTip(322);

    // The server refuses this draw. The machine has to stop drawing and keep the ticket, because
    // the next draw is made with it.
    app->Network().Reply("chouJiang", "error:500");
    Tap(PanelId::LuckyDraw, Draw::BtnUseOneTicket);
    Tap(PanelId::LuckyDraw, Draw::BtnStopDrawPrice);
    DismissTip(500);
    EXPECT_FALSE(IsDrawing());

    RequestNames();
    // The slow reply leaves the first pull unanswered when the second comes, and the two together
    // may send only one request.
    app->Network().SetLatency(1);
    Tap(PanelId::LuckyDraw, Draw::BtnUseOneTicket);
    for (int pull = 0; pull < 2; ++pull) Tap(PanelId::LuckyDraw, Draw::BtnStopDrawPrice);
    app->Wait(2);
    const auto draws = Requests("chouJiang");
    // Asserted rather than expected, since the next line indexes the first request.
    ASSERT_EQ(draws.Count(), 1);
    EXPECT_EQ(draws[0]["a"], 1);
    EXPECT_TRUE(Shown().ActiveSmallPanel && !IsDrawing());
    EXPECT_THAT(Texts(PanelId::LuckyDraw), Contains("0"));
}

TEST_F(Rewards, TenAwardsAppearInTurnAndALaterAwardWaitsForThem) {
    OpenDraw(10);
    Tap(PanelId::LuckyDraw, Draw::BtnUseTenTicket);
    // The tap goes straight to the app and time then advances a single frame at a time, so the
    // waits below are measured from the frame in which the popup appears.
    app->Tap(PanelId::LuckyDraw, Draw::BtnStopDrawPrice);
    while (!IsShown(PanelId::LuckyPrompt)) app->Wait(FrameLoop::FrameSeconds);
    // This award arrives while the ten are still appearing and has to wait its turn.
    DataSetManager::GetLuckyHearten(DataSetManager::Fund, 33, PromptType::VideoAward);
    app->Wait(1.1);
    // The prizes come one after another: five are listed after 1.1 seconds, the draw still runs at
    // 2.4 and is over at 2.5.
    EXPECT_EQ(Shown().ListBigPrices->Count(), 5);
    app->Wait(1.3);
    EXPECT_TRUE(IsDrawing());
    app->Wait(0.1);
    EXPECT_FALSE(IsDrawing());

    // Index 9 is the tenth prize, so the last one to appear can be asked about too.
    Tap(PanelId::LuckyPrompt, Popup::ShowTips, 9);
    EXPECT_NE(Shown().TextTipsName(), "");
    Tap(PanelId::LuckyPrompt, Popup::CloseTip);
    Tap(PanelId::LuckyPrompt, Popup::Close);
    // Closing the ten lets the waiting award of 33 through.
    EXPECT_THAT(Texts(PanelId::LuckyPrompt), Contains("×33"));
}

TEST_F(Rewards, TheTipCardTellsWhatAnAwardIsEvenWithoutACat) {
    StartAtHome();
    // With no cat to refer to, the card must still be able to fill in its texts.
    DataSetManager::MyUser()->PetID = 0;
    // Builds the expected texts from the config row itself. The member pointer picks which gain
    // the supply gives, and Conserve is turned from seconds into hours, so 7200 would read 2小时.
    const auto supply = [](std::uint32_t id, std::int32_t ShopItemsConfig::* normalGain) {
        const ShopItemsConfig& row = *ShopItemsConfig::GetConfig(id);
        return std::pair{Format("{0}小时", row.Conserve / 3600), Format("+{0}", row.*normalGain)};
    };
    struct Case {
        std::uint32_t Id;
        std::pair<std::string, std::string> TimeAndGain;
        /// Food, cleaning, toys, anything else.
        int Background;
    };
    // An empty pair expects a card with neither time nor gain, and a background of -1 expects no
    // card to open at all.
    const Case cases[] = {
        {1001001, supply(1001001, &ShopItemsConfig::Normal_Hungry), 0},
        {2001001, supply(2001001, &ShopItemsConfig::Normal_Clean), 1},
        {3001001, supply(3001001, &ShopItemsConfig::Normal_Mood), 2},
        {DataSetManager::Fund, {}, 0},
        {700101, {}, 3},
        {80010101, {}, 3},
        {1009999, {}, -1},
        {89999999, {}, -1},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.Id);
        DataSetManager::GetLuckyHearten(expected.Id, 1, PromptType::VideoAward);
        app->Wait(0.5);
        Tap(PanelId::LuckyPrompt, Popup::ShowTip);
        const auto& card = Shown();
        ASSERT_EQ(card.ActiveTips, expected.Background >= 0);
        if (card.ActiveTips) {
            EXPECT_NE(card.TextTipsName(), "");
            EXPECT_EQ(std::pair(card.TextTipsTime(), card.TextTipsValue()), expected.TimeAndGain);
            // The flags stand in the order of Background, not of their names: food lights
            // ActiveTipsBgClean, cleaning ActiveTipsBgToy and toys ActiveTipsBgFood. Sorting them
            // by name would break the comparison below.
            const bool backgrounds[] = {card.ActiveTipsBgClean, card.ActiveTipsBgToy, card.ActiveTipsBgFood,
                                        card.ActiveBgOther};
            for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(backgrounds[kind], kind == expected.Background);
            Tap(PanelId::LuckyPrompt, Popup::CloseTip);
        }
        // Without this the next award would queue behind the open popup and the loop would inspect
        // the old one.
        Tap(PanelId::LuckyPrompt, Popup::Close);
    }
}

TEST_F(Rewards, BoardsWithoutTheirDataAreEmptyAndOfferNoClaim) {
    // Start is used instead of StartAtHome so that both replies are in place before home is
    // entered.
    Start();
    // Day 9 lies outside the seven slots, so the sign-in board has no usable row, while the
    // activity gets an empty list.
    app->Network().Reply("getQianDaoConfig", R"([{"Day":9,"Info":"x"}])");
    app->Network().Reply("getHuoDongJLConfig", "[]");
    app->EnterHome();
    for (const int board : {PanelId::SignIn, PanelId::Activity}) {
        Show(board);
        EXPECT_THROW(app->Tap(board, 1001), Failure);
        Tap(board, 1000);
    }
}

TEST_F(Rewards, LettersStayReadAfterARestart) {
    using Mail = MailboxPanel::PanelEventId;
    StartAtHome();
    Show(PanelId::Mailbox);
    for (int row = 0; row < LetterConfig::All().Count(); ++row) {
        // Checked before each letter is opened, so the mark has to last until the final one is
        // read.
        EXPECT_TRUE(Letters::AnyUnread());
        Tap(PanelId::Mailbox, Mail::LetterClick, row);
        EXPECT_THAT(Texts(PanelId::Mailbox), Contains(LetterConfig::All()[row].Letter));
        Tap(PanelId::Mailbox, Mail::LetterBack);
    }
    // The read marks must come back from storage, not from the memory of the first run.
    StartAtHome();
    EXPECT_FALSE(Letters::AnyUnread());
}

} // namespace
} // namespace Tamberlis::Panels
