/*
 * Checks that settings and accounts keep their state across restarts and logins, and that the
 * documents behind the settings buttons are readable. The fixture reaches the settings popup from
 * the main page, and LogOutAndIn changes accounts through the loading screen. Results are read
 * from the popup's data set, the main page texts and the current user's bills.
 */
#include "Scripts/Config/BookkeepingLabelConfig.h"
#include "Scripts/Data/DataSetFactory.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Panels/Loading/LoadingPanel.h"
#include "Scripts/Panels/Private/PrivatePanel.h"
#include "Scripts/Panels/System/SystemPanel.h"
#include "Tests/Support/Journey.h"

namespace Tamberlis::Panels {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Event = SystemPanel::PanelEventId;
using Login = LoadingPanel::PanelEventId;

constexpr int OpenSettings = 1007;
constexpr int SkipTutorial = 1001;

class SettingsPopup : public Journey {
protected:
    void Open() { Tap(PanelId::MainPage, OpenSettings); }
    static SystemDataSet& View() { return Model<SystemDataSet>(PanelId::System); }

    // Only the loading screen may remain after logging out. An account that gets the tutorial has
    // it skipped, and the second wait lets home settle before the caller looks at it.
    void LogOutAndIn(Login login) {
        Open();
        Tap(PanelId::System, Event::Logout);
        app->Wait(1);
        EXPECT_THAT(Drive::ShownPanels(), ElementsAre(PanelId::Loading));
        Tap(PanelId::Loading, login);
        app->Wait(3);
        if (IsShown(PanelId::Guidance)) Tap(PanelId::Guidance, SkipTutorial);
        app->Wait(3);
    }
    // Counts receipts rather than days, so two receipts on one date give 2.
    static int Entries() {
        int count = 0;
        for (const auto& [day, bills] : *DataSetManager::MyUser()->Bills) count += bills->Receipts->Count();
        return count;
    }
};

TEST_F(SettingsPopup, TheNextStartNeedsNoLoginAndKeepsTheSwitches) {
    StartAtHome();
    Open();
    EXPECT_TRUE(View().ActiveQQ() && View().RawImageAvatar());
    // One tap flips the music while two bring the sound back, so the restart has to restore two
    // different positions.
    Tap(PanelId::System, Event::btnMusic);
    Tap(PanelId::System, Event::btnSound);
    Tap(PanelId::System, Event::btnSound);

    // No login button is tapped after this start; Open works only if the main page is reached by
    // itself.
    Start();
    app->Wait(5);
    Open();
    EXPECT_TRUE(View().ActiveMusicP() && View().ActiveSoundN());
    EXPECT_FALSE(View().ActiveMusicN() || View().ActiveSoundP());
}

TEST_F(SettingsPopup, AnotherAccountSeesItsOwnDataAlone) {
    StartAtHome();
    const auto lunch = DataSetFactory::Instantiate<IReceiptDataSet>();
    lunch->Type = BookkeepingLabelConfig::DefaultExpenseLabels()[0];
    lunch->Money = 26;
    lunch->Time = lunch->RecordTime = Clock::Now();
    DataSetManager::AddReceipt(Clock::Now(), lunch).Forget();
    NetworkManager::SetCatAttribute(DataSetManager::GetPetInfo(0)->ObjectId(), "Name", "团子").Forget();
    // Neither the receipt nor the new name is awaited above, so this second lets both finish
    // before the logout.
    app->Wait(1);

    LogOutAndIn(Login::Login_WX);
    // The other account must show neither the lunch nor the renamed cat, only a cat under the name
    // 橘子.
    EXPECT_EQ(Entries(), 0);
    EXPECT_THAT(Texts(PanelId::MainPage), Contains("橘子的小窝"));

    LogOutAndIn(Login::Login_QQ);
    // Back in the first account, the one receipt and the new name are there again.
    EXPECT_EQ(Entries(), 1);
    EXPECT_THAT(Texts(PanelId::MainPage), Contains("团子的小窝"));
}

TEST_F(SettingsPopup, EachButtonOpensItsDocumentInParagraphs) {
    StartAtHome();
    Open();
    // Only the first entry spells out std::pair, because it gives the list its element type.
    for (const auto& [button, title] : {std::pair{Event::CatBook, "养猫指南"},
                                        {Event::Tips, "功能介绍"},
                                        {Event::Agreement, "用户协议"},
                                        {Event::Private, "隐私政策"}}) {
        Tap(PanelId::System, button);
        const std::string text = Model<PrivateDataSet>(PanelId::Private).TextContent;
        // The title must stand on the first line. This and the search for backslashes show that
        // escaped line breaks became real ones.
        EXPECT_THAT(Text::Split(text, '\n')[0], HasSubstr(title));
        EXPECT_THAT(text, Not(HasSubstr("\\")));
        Tap(PanelId::Private, PrivatePanel::PanelEventId::Close);
    }
}

} // namespace
} // namespace Tamberlis::Panels
