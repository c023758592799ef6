/*
 * Plays through the assets screen as a user would, with accounts, investments and the password
 * that guards them, and compares the view model and the requests sent with what is expected. The
 * fixture opens the screen past its password dialog, and its helpers turn user actions into taps
 * and typed text. Restart enters the app again, so what is seen afterwards did not depend on the
 * old screen. Network faults are queued by request name just before the action they are meant to
 * hit.
 */
#include "Platform/Device/Preferences.h"
#include "Scripts/Panels/Assets/AssetsPanel.h"
#include "Scripts/Panels/AssetsPassword/AssetsPasswordPanel.h"
#include "Scripts/Panels/Summary/SummaryPanel.h"
#include "Scripts/Panels/SystemPrompt/SystemPromptPanel.h"
#include "Tests/Support/BooksJourney.h"

namespace Tamberlis {
namespace {

using testing::IsEmpty;
using Event = Panels::AssetsPanel::PanelEventId;
using SummaryEvent = Panels::SummaryPanel::PanelEventId;
using DialogEvent = Panels::AssetsPasswordPanel::PanelEventId;
constexpr int Screen = PanelId::Assets;
constexpr int Dialog = PanelId::AssetsPassword;

struct AssetsJourney : BooksJourney {
    void SetUp() override {
        StartAtHome();
        // Marks the tutorial as done before the screen is first opened; the tutorial test deletes
        // this key to get it back.
        Preferences::SetInt("AssetGuidance5", 1);
        Approach();
        Tap(Dialog, DialogEvent::Cancel);
        Tap(Dialog, DialogEvent::Close);
        // Reading the names also empties the record, so the requests made while entering do not
        // show up in a test.
        RequestNames();
    }
    void Approach() {
        Tap(PanelId::MainPage, 1003);
        Tap(PanelId::Summary, SummaryEvent::ToAssetsPage);
    }
    void Restart() {
        StartAtHome();
        Approach();
    }

    static Panels::AssetsDataSet& View() { return Model<Panels::AssetsDataSet>(Screen); }

    // Opens the label page from the given row, takes the first label and closes the page again.
    void PickKind(Event button, int row) {
        Tap(Screen, button, row);
        Tap(Screen, Event::ChooseLabel, 0);
        Tap(Screen, Event::LabelPageClose);
    }
    void AddAccount(const std::string& name, const std::string& balance) {
        // The list ends with a blank row for a new account, so its last index is the place to add
        // one. With one account the count is 2 and the row is 1.
        const int row = View().ListBank->Count() - 1;
        // A plain tap opens the blank row, whereas the tests use Hold on a row that already has an
        // account.
        Tap(Screen, Event::BankLongPress, row);
        PickKind(Event::BankBtnType, row);
        app->Type(Screen, "InputName", name);
        // An empty balance leaves the field untouched, which makes an account worth ¥0.
        if (!balance.empty()) app->Type(Screen, "InputMoney", balance);
        Tap(Screen, Event::BankConfirm, row);
    }
    void SetPassword(const std::string& first, const std::string& second) {
        app->Type(Dialog, "Input1", first);
        app->Type(Dialog, "Input2", second);
        Tap(Dialog, DialogEvent::Sure);
    }
    void EnterPassword(const std::string& password) {
        app->Type(PanelId::Summary, "InputPassword", password);
        Tap(PanelId::Summary, SummaryEvent::PasswordPageConfirm);
    }
};

TEST_F(AssetsJourney, ABalanceFollowsAnEntryWithoutARestart) {
    AddAccount("工资", "100");
    Tap(Screen, Event::Close);
    Book({2026, 3, 2}, 30);
    // Shown again in the same session: 100 less the 30 just booked leaves ¥70.
    Show(Screen);
    EXPECT_EQ(View().ListBank[0].TextBalance, "¥70");
}

TEST_F(AssetsJourney, RenamingTheDefaultAccountKeepsItsBalanceAndMark) {
    AddAccount("现金", "");
    AddAccount("工资", "100");
    Tap(Screen, Event::Setting);
    // Row 1 becomes the default, so the next entry is charged to it and not to the first account.
    Tap(Screen, Event::BankDefaultSet, 1);
    Book({2026, 3, 2}, 30);

    Restart();
    RequestNames();
    Hold(Screen, Event::BankLongPress, 1);
    Tap(Screen, Event::BankConfirm, 1);
    // Confirming without a change sends no edit.
    EXPECT_THAT(Requests("editAnCard1"), IsEmpty());
    Hold(Screen, Event::BankLongPress, 1);
    app->Type(Screen, "InputName", "日常");
    Tap(Screen, Event::BankConfirm, 1);
    EXPECT_EQ(View().ListBank[1].TextName, "日常");

    Restart();
    Tap(Screen, Event::Setting);
    EXPECT_EQ(View().ListBank[0].TextBalance, "¥0");
    EXPECT_EQ(View().ListBank[1].TextBalance, "¥70");
    EXPECT_TRUE(View().ListBank[1].ActiveDefaultSelect);

    Hold(Screen, Event::BankLongPress, 1);
    app->Type(Screen, "InputMoney", "50");
    Tap(Screen, Event::BankConfirm, 1);
    // The total follows the edit: ¥0 in the first account and ¥50 in the second.
    EXPECT_EQ(View().TextAssetsMoney, "¥50");
}

TEST_F(AssetsJourney, OneDeletionRunsAtATimeAndALostAnswerIsCaughtUpWith) {
    for (const char* name : {"甲", "乙", "丙"}) AddAccount(name, "10");
    // The answer takes 4 seconds, so the second long press falls while the deletion is still
    // running and must not open a row for editing.
    app->Network().SetLatency(4);
    Hold(Screen, Event::BankLongPress, 0);
    Tap(Screen, Event::BankDelete, 0);
    Hold(Screen, Event::BankLongPress, 1);
    EXPECT_FALSE(View().ListBank[0].ActiveEdit || View().ListBank[1].ActiveEdit);
    app->Wait(4);
    EXPECT_EQ(View().TextBankMoney, "¥20");

    app->Network().SetLatency(0);
    // Lose lets the server carry out the request and loses the answer, unlike Drop, after which
    // the server has not acted. The list must therefore show the deletion although the request
    // failed.
    app->Network().Lose("delAnCard1");
    Hold(Screen, Event::BankLongPress, 0);
    Tap(Screen, Event::BankDelete, 0);
    // One account and the blank row remain.
    ASSERT_EQ(View().ListBank->Count(), 2);
    EXPECT_EQ(View().ListBank[0].TextName, "丙");
    EXPECT_FALSE(View().ListBank[1].ActiveNormalText);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(AssetsJourney, AnInvestmentShowsItsValueAndProfitInCents) {
    Tap(Screen, Event::InvestPage);
    Tap(Screen, Event::InvestLongPress, 0);
    Tap(Screen, Event::InvestConfirm, 0);
    EXPECT_THAT(Requests("addAnCard2"), IsEmpty()); // it has no kind

    Tap(Screen, Event::InvestLongPress, 0);
    PickKind(Event::InvestBtnType, 0);
    app->Type(Screen, "InputBuyPrice", "10");
    app->Type(Screen, "InputAmount", "100");
    app->Type(Screen, "InputCurrentPrice", "10.1");
    // In binary floating point (10.1 - 10) * 100 comes out just under 10, so a result that was cut
    // off instead of rounded would show less than ¥10.
    EXPECT_EQ(View().ListInvest[0].TextProfit, "¥10");
    app->Type(Screen, "InputCurrentPrice", "12.5");
    Tap(Screen, Event::InvestConfirm, 0);

    Restart();
    // 100 pieces at 12.5 are worth ¥1250, and the gain of 2.5 on each gives the profit of ¥250
    // below.
    EXPECT_EQ(View().TextAssetsMoney, "¥1250");
    Tap(Screen, Event::InvestPage);
    EXPECT_EQ(View().ListInvest[0].TextProfit, "¥250");
    Hold(Screen, Event::InvestLongPress, 0);
    app->Type(Screen, "InputCurrentPrice", "8");
    Tap(Screen, Event::InvestConfirm, 0);
    // A price under the purchase price gives a negative profit: (8 - 10) * 100 = -200.
    EXPECT_EQ(View().ListInvest[0].TextProfit, "¥-200");
    Hold(Screen, Event::InvestLongPress, 0);
    Tap(Screen, Event::InvestDelete, 0);
    EXPECT_EQ(View().TextInvestMoney, "¥0");
}

TEST_F(AssetsJourney, TheFirstAccountStartsTheTutorialOfTheDefaultMark) {
    Preferences::DeleteKey("AssetGuidance5");
    AddAccount("工资", "100");
    app->Tap(Screen, Event::InvestPage);
    // The tap on the other page has no effect while the tutorial runs.
    EXPECT_TRUE(View().ActiveBank);
    Tap(Screen, Event::Setting);
    Tap(Screen, Event::BankDefaultSelect, 0);
    EXPECT_TRUE(IsShown(PanelId::Dialogue));
    EXPECT_FALSE(IsShown(PanelId::Guide));
}

TEST_F(AssetsJourney, APasswordIsReportedAsSetOnlyOnceTheServerHasIt) {
    Tap(Screen, Event::SetPassword);
    // Five digits are refused with one tip, two different entries with another, and neither closes
    // the dialog.
    SetPassword("12345", "12345");
    DismissTip(39);
    SetPassword("123456", "654321");
    DismissTip(37);
    app->Network().Drop("setPasswd1");
    SetPassword("123456", "123456");
    EXPECT_FALSE(IsShown(PanelId::SystemPrompt));
    EXPECT_EQ(TakeErrors().size(), 1u);
    // Both fields kept their text after the failure, so confirming again is enough.
    Tap(Dialog, DialogEvent::Sure);
    DismissTip(36);
    EXPECT_FALSE(IsShown(Dialog));
    EXPECT_EQ(Model<Panels::AssetsPasswordDataSet>(Dialog).Input1->Text(), "");

    Tap(Screen, Event::SetPassword);
    Tap(PanelId::SystemPrompt, Panels::SystemPromptPanel::PanelEventId::ConfirmPrompt);
    EXPECT_TRUE(IsShown(Dialog));
}

TEST_F(AssetsJourney, NoLostRequestOpensThemWithoutThePassword) {
    Tap(Screen, Event::SetPassword);
    // The server now holds a password that the client was never told about, so opening the assets
    // must still be refused.
    app->Network().Lose("setPasswd1");
    SetPassword("123456", "123456");
    Tap(Dialog, DialogEvent::Close);
    Tap(Screen, Event::ToSummaryPage);
    Tap(PanelId::Summary, SummaryEvent::ToAssetsPage);
    EXPECT_FALSE(IsShown(Screen));

    Start();
    // Queued between Start and EnterHome, so they hit the new session's own requests of this name.
    for (int query = 0; query < 2; ++query) app->Network().Drop("setPasswd1");
    app->EnterHome();
    Approach();
    EXPECT_FALSE(IsShown(Screen));

    Tap(PanelId::Summary, SummaryEvent::ToAssetsPage);
    EnterPassword("000000");
    DismissTip(21);
    app->Network().Drop("checkPasswd1");
    EnterPassword("123456");
    EXPECT_FALSE(IsShown(Screen));
    // The failed check left the typed password in place; it is cleared once the screen opens.
    Tap(PanelId::Summary, SummaryEvent::PasswordPageConfirm);
    EXPECT_TRUE(IsShown(Screen));
    EXPECT_EQ(Model<Panels::SummaryDataSet>(PanelId::Summary).InputPassword, "");
    // One lost answer, two dropped requests of the new session and one dropped check make four.
    EXPECT_EQ(TakeErrors().size(), 4u);
}

} // namespace
} // namespace Tamberlis
