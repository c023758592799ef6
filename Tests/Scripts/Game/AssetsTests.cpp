/*
 * Runs changes to accounts, investments and the asset password against the test's server and
 * checks the local state, the requests that went out and the events that followed. List changes go
 * through DataSetManager, and Finish waits for their outcome. A restart then reloads the lists,
 * which shows whether the server holds the same.
 */
#include <gmock/gmock.h>

#include "Scripts/Config/AssetsConfig.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Tests/Support/GameRun.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Hub = DataSetManager;

// Takes the first entry with this typo; one must exist, since the search result is dereferenced at
// once.
uint32_t KindOf(AssetsConfig::LabelTypoType typo) {
    return std::ranges::find(AssetsConfig::All(), typo, &AssetsConfig::LabelTypo)->Id;
}

/// Three accounts A, B and C, of which B is the default.
class Accounts : public GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        LogIn();
        for (const auto* name : {"A", "B", "C"}) {
            // Position -1 asks for a blank account to fill in, which joins the list only through
            // AddBanks.
            const auto account = Hub::GetBank(-1);
            account->Type = KindOf(AssetsConfig::LabelTypoType::Bank);
            account->Name = name;
            account->Money = 100;
            account->Default = account->Name == "B";
            ASSERT_TRUE(Finish(Hub::AddBanks(User().Banks->Count(), account)));
        }
        // Tests compare requests and events without clearing them first, so nothing of the set-up
        // may be left after this restart.
        Restart();
    }

    /// The names, with a star behind a default.
    static std::string Listed() {
        std::string text;
        for (const auto& account : *User().Banks) text += account->Name() + (account->Default ? "*" : "");
        return text;
    }

    void ExpectListed(const std::string& expected) {
        EXPECT_EQ(Listed(), expected);
        Restart();
        EXPECT_EQ(Listed(), expected) << "on the server";
    }
};

TEST_F(Accounts, ARenameKeepsTheDefaultMarkAndTheBalance) {
    Finish(Hub::AddReceipt(Clock::Now(), Entry(30, ExpenseLabel, Clock::Now())));
    Restart();
    std::string duringEvent;
    EventManager::AddListener(PanelEventHandlerId::BankEditRefresh, [&](const Object&) { duringEvent = Listed(); });
    // GetBank hands out a copy for editing: its Default is false although B is the default, and
    // EditBank has to keep the mark in the list.
    const auto renamed = Hub::GetBank(1);
    EXPECT_FALSE(renamed->Default());
    renamed->Name = "D";
    renamed->SumMoney = 0;
    // Listeners run before the list takes the new name. The balance set to 0 is overwritten with
    // the booked -30.
    EXPECT_TRUE(Finish(Hub::EditBank(1, renamed)));
    EXPECT_EQ(duringEvent, "AB*C");
    EXPECT_EQ(renamed->SumMoney(), -30);
    ExpectListed("AD*C");
}

TEST_F(Accounts, TheDefaultMovesWhollyOrNotAtAll) {
    web->Hold("editAnCard1", 0);
    web->Reply("editAnCard1", "error:500");
    const auto refused = Hub::DefaultBankChange(1, 2);
    // The new mark shows before the server's answer is in; the refusal takes it back and sends no
    // event.
    EXPECT_EQ(Listed(), "ABC*");
    EXPECT_FALSE(Finish(refused));
    EXPECT_THAT(TakeEvents(), IsEmpty());
    ExpectListed("AB*C");

    EXPECT_TRUE(Finish(Hub::DefaultBankChange(1, 2)));
    EXPECT_THAT(TakeEvents(), ElementsAre("3807:2"));
    ExpectListed("ABC*");
}

TEST_F(Accounts, ADeletionKeepsBankIdOnItsAccount) {
    const auto deleting = Hub::DeleteBank(0);
    EXPECT_FALSE(Finish(Hub::DeleteBank(0)));
    EXPECT_TRUE(Finish(deleting));
    // The server counts positions from 1. BankId is a position counted from 0, so it has to follow
    // B to the front when A goes.
    EXPECT_EQ(web->Body("delAnCard1"), R"({"index":1})");
    EXPECT_THAT(TakeEvents(), ElementsAre("3804:0"));
    EXPECT_EQ(User().BankId(), 0);
    ExpectListed("B*C");
}

TEST_F(Accounts, ABadPositionLogsItsLineAndSendsNothing) {
    // Three accounts allow positions 0 to 2; with no investments even 0 is refused.
    EXPECT_FALSE(Finish(Hub::EditBank(3, Hub::GetBank(0))));
    EXPECT_FALSE(Finish(Hub::DeleteBank(-1)));
    EXPECT_FALSE(Finish(Hub::DefaultBankChange(3, 0)));
    EXPECT_FALSE(Finish(Hub::EditInvest(0, Hub::GetInvest(0))));
    EXPECT_FALSE(Finish(Hub::DeleteInvest(0)));
    EXPECT_THAT(web->TakeNames(), IsEmpty());
    EXPECT_THAT(TakeErrors(),
                ElementsAre("EditBankOutOfRange: 3", "DeleteBankOutOfRange: -1", "DefaultBankChangeOutOfRange: 0",
                            "EditInvestOutOfRange: 0", "DeleteInvestOutOfRange: 0"));
}

TEST_F(Accounts, AListThatTheStartMissedIsPulledBeforeItGrows) {
    Reboot();
    // The login misses the list, so the position 0 given below is out of date: D still has to land
    // behind A, B and C.
    web->Drop("pullCard1");
    LogIn();
    const auto account = Hub::GetBank(-1);
    account->Type = KindOf(AssetsConfig::LabelTypoType::Bank);
    account->Name = "D";
    EXPECT_TRUE(Finish(Hub::AddBanks(0, account)));
    ExpectListed("AB*CD");
}

TEST_F(Accounts, InvestmentsAreAddedEditedAndDeleted) {
    for (const int amount : {10, 20}) {
        const auto investment = Hub::GetInvest(-1);
        investment->Type = KindOf(AssetsConfig::LabelTypoType::Invest);
        investment->Amount = amount;
        Finish(Hub::AddInvests(User().Invests->Count(), investment));
    }
    const auto edited = Hub::GetInvest(1);
    edited->CurrentPrice = 12.5;
    Finish(Hub::EditInvest(1, edited));
    Finish(Hub::DeleteInvest(0));
    EXPECT_THAT(TakeEvents(), ElementsAre("3802:0", "3802:1", "3803:1", "3801:0"));
    Restart();
    ASSERT_EQ(User().Invests->Count(), 1);
    // The second investment is left: 12.5 * 20 = 250.
    EXPECT_EQ(Hub::GetInvest(0)->CurrentPrice * Hub::GetInvest(0)->Amount, 250);
}

TEST_F(Accounts, ThePasswordIsNeverTakenForAbsentWithoutTheServersWord) {
    EXPECT_EQ(Hub::ToMD5(""), "8F00B204E9800998");
    EXPECT_EQ(Finish(Hub::HasAssetPassword()), false);

    web->Lose("setPasswd1");
    // The server has taken the password although its answer was lost, so the next question yields
    // true.
    EXPECT_FALSE(Finish(NetworkManager::SetAssetPassword(Hub::ToMD5("1234"))));
    EXPECT_EQ(Finish(Hub::HasAssetPassword()), true);

    web->Reply("setPasswd1", R"({"OK":0})");
    Finish(NetworkManager::SetAssetPassword(Hub::ToMD5("5678")));
    EXPECT_TRUE(User().AssetHasPsw());

    Reboot();
    // One request is dropped at login and one at the first question, which then gives nullopt for
    // unknown rather than false.
    web->Drop("setPasswd1");
    web->Drop("setPasswd1");
    LogIn();
    EXPECT_EQ(Finish(Hub::HasAssetPassword()), std::nullopt);
    EXPECT_EQ(Finish(Hub::HasAssetPassword()), true);
    EXPECT_EQ(Finish(NetworkManager::CheckAssetPassword(Hub::ToMD5("1234")))->OK, 1);
    EXPECT_NE(Finish(NetworkManager::CheckAssetPassword(Hub::ToMD5("5678")))->OK, 1);
}

} // namespace

} // namespace Tamberlis
