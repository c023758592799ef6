/*
 * Walks through the store hub: its doors, the keeper's greeting, the activity and letter marks,
 * the visitor's reward and the tutorial steps that happen there. Ordinary tests enter with
 * EnterStore and tap hub events, while tutorial tests call ResumeTutorialAt and then TapHand,
 * which touches the screen where the overlay points. Front reads the hub's data set, also after
 * the hub has closed. The keeper's dialogue has to be skipped before what follows it can appear.
 */
#include "Platform/Device/Preferences.h"
#include "Scripts/Config/LetterConfig.h"
#include "Scripts/Panels/Dialogue/DialoguePanel.h"
#include "Scripts/Panels/Guide/GuidePanel.h"
#include "Scripts/Panels/LuckyPrompt/LuckyPromptPanel.h"
#include "Scripts/Panels/Mailbox/MailboxPanel.h"
#include "Scripts/Panels/Shared/AttributeReward.h"
#include "Scripts/Panels/Shared/Tutorial.h"
#include "Tests/Support/ShopJourney.h"

namespace Tamberlis::Panels {
namespace {

using testing::Contains;

struct Store : ShopJourney {
    static StorePageDataSet& Front() { return Model<StorePageDataSet>(Hub); }
    void SkipDialogue() { Tap(PanelId::Dialogue, DialoguePanel::PanelEventId::DialogueSkip); }

    /// Enters the store as the first-run tutorial does, and hears the keeper out.
    void ResumeTutorialAt(std::uint32_t step) {
        // Mode and step are set before the panels are shown, so that they open in the tutorial.
        // Main, dialogue and hub are closed first because a test may resume more than once.
        DataSetGameConfig::GuideMode() = true;
        Tutorial::Step() = step;
        PanelManager::Close(Main);
        PanelManager::Close(PanelId::Dialogue);
        PanelManager::Close(Hub);
        Show(PanelId::Guide);
        Show(Hub);
        SkipDialogue();
        app->Wait(0.5);
    }
    // Taps a position instead of an event id, so the test fails if the hand points beside the
    // button it should lead to.
    void TapHand() {
        const auto& overlay = Model<GuideDataSet>(PanelId::Guide);
        EXPECT_TRUE(overlay.ActiveClickArea);
        app->TapAt(Drive::Flipped(overlay.PosClickArea->XY()));
        app->Wait(0.5);
    }
};

TEST_F(Store, EveryDoorLeadsToItsScreenAndBack) {
    EnterStore();
    EXPECT_FALSE(IsShown(PanelId::Dialogue)) << "No greeting on the first day";
    EXPECT_EQ(Front().TextFundMoney(), std::to_string(DataSetManager::GetBalance(DataSetManager::Fund)));
    for (const auto& [door, screen] : {std::pair{HubEvent::ShowLuckyDraw, PanelId::LuckyDraw},
                                       {HubEvent::ShowSettingPage, PanelId::System},
                                       {HubEvent::ShowActivity, PanelId::Activity},
                                       {HubEvent::ShowNpc, PanelId::Dialogue}}) {
        Tap(Hub, door);
        EXPECT_TRUE(IsShown(screen)) << screen;
        // The keeper's figure leaves the hub only while the dialogue shows.
        EXPECT_EQ(Front().ActiveNPC, screen != PanelId::Dialogue);
        // The dialogue ends by its skip button; the other screens share 1000 as the way back.
        screen == PanelId::Dialogue ? SkipDialogue() : Tap(screen, 1000);
    }
    Tap(Hub, HubEvent::Close);
    EXPECT_TRUE(IsShown(Main) && !IsShown(Hub));
    // The looping animations must stop with the hub, or they would go on running behind the main
    // page.
    EXPECT_FALSE(Front().DoBg1->GetTween()->IsPlaying() || Front().DoActivity->GetTween()->IsPlaying());
}

TEST_F(Store, TheKeeperGreetsOnceADayAndTheSignInFollowsTheServer) {
    StartAtHome("2026-03-03T12:00:00+08:00");
    EnterStore();
    SkipDialogue();
    Tap(Hub, HubEvent::ShowDailySignInPage);
    EXPECT_TRUE(IsShown(PanelId::SignIn));

    StartAtHome();
    // With this answer lost, the hub cannot tell whether signing in is possible and hides the
    // button.
    app->Network().Drop("couldDoAction");
    EnterStore();
    EXPECT_FALSE(IsShown(PanelId::Dialogue) || Front().ActiveBtnSignIn);
    // Takes the error line of the lost request, which would otherwise fail the test when it ends.
    TakeErrors();
    Tap(Hub, HubEvent::Close);
    // Entering again asks the server again, and this time the button appears.
    EnterStore();
    EXPECT_TRUE(Front().ActiveBtnSignIn);
}

TEST_F(Store, TheActivityEndsAtItsInstantWhateverTheZone) {
    for (const int hoursLeft : {1, -1}) {
        // Tests run in UTC+8. If this UTC instant were compared with local time, an end one hour
        // ahead would seem seven hours past.
        DataSetManager::Activity()->TimeEnd = Clock::UtcNow().AddHours(hoursLeft);
        EnterStore();
        EXPECT_EQ(Front().ActiveActivity, hoursLeft > 0);
        Tap(Hub, HubEvent::Close);
    }
}

TEST_F(Store, ReadingEveryLetterClearsTheMark) {
    using Mail = MailboxPanel::PanelEventId;
    EnterStore();
    Tap(Hub, HubEvent::ShowLetter);
    for (int letter = 0; letter < LetterConfig::Count(); ++letter) {
        // The mark has to stay until the last letter is opened, and after the restart below it
        // must still be gone.
        EXPECT_TRUE(Front().ActiveLetter);
        Tap(PanelId::Mailbox, Mail::LetterClick, letter);
        Tap(PanelId::Mailbox, Mail::LetterBack);
    }
    EXPECT_FALSE(Front().ActiveLetter);
    StartAtHome();
    EnterStore();
    EXPECT_FALSE(Front().ActiveLetter);
}

TEST_F(Store, TheVisitorsRewardIsShownOnceEvenIfTheStoreWasNeverOpened) {
    // One item is used from each of the three pages, with ten seconds for each to run its course,
    // and together they bring the visitor.
    for (const auto& [page, item] : {std::pair{Event::ShowFoodItemsPage, 1012001u},
                                     {Event::ShowShowerItemsPage, 2004001u},
                                     {Event::ShowToysItemsPage, 3007001u}}) {
        Grant({item});
        Expand(page, item);
        Use(0);
        app->Wait(10);
    }
    // The rest of the test has no meaning without the visitor, so it stops here if he is missing.
    ASSERT_TRUE(View().SpineWowBoy);
    Tap(Main, Event::CloseItemsWidget);
    EnterStore();
    // The reward brings the keeper's dialogue up on entering, and the popup follows only once it
    // is skipped.
    EXPECT_FALSE(Front().ActiveNPC);
    SkipDialogue();
    app->Wait(1);
    EXPECT_THAT(Texts(PanelId::LuckyPrompt), Contains(testing::HasSubstr("30")));
    EXPECT_TRUE(AttributeReward::WasGivenToday());
    Tap(PanelId::LuckyPrompt, LuckyPromptPanel::PanelEventId::Close);

    // Unusable texts must be dropped without a popup and leave nothing stored: words in place of
    // numbers, a part too few or a part too many.
    for (const char* waiting : {"", "coins,many", "1000001", "1000001,3,4"}) {
        AttributeReward::Keep(waiting);
        Tap(Hub, HubEvent::ShowNpc);
        SkipDialogue();
        EXPECT_FALSE(IsShown(PanelId::LuckyPrompt)) << waiting;
        EXPECT_EQ(DataSetManager::MyUser()->DimensionalReward(), "");
    }

    // The key holds the registration time, so accounts on one device keep separate dates.
    const auto dateKey = std::to_string(DataSetManager::GetRegisterTime().Ticks()) + "CatPropertyReach";
    // Proves that this is the key in use; otherwise overwriting it below would test nothing.
    ASSERT_TRUE(Preferences::HasKey(dateKey));
    // A date that cannot be read counts as not given today, and the keeper must still open his
    // dialogue.
    Preferences::SetString(dateKey, "2026-13-4x");
    EXPECT_FALSE(AttributeReward::WasGivenToday());
    Tap(Hub, HubEvent::ShowNpc);
    EXPECT_TRUE(IsShown(PanelId::Dialogue));
}

TEST_F(Store, TheTutorialsHandTakesAndNamesTheFirstCat) {
    // Two taps of the hand lead from step 5 to step 8, where the decoration shop has closed and
    // the keeper speaks again.
    ResumeTutorialAt(5);
    TapHand();
    TapHand();
    EXPECT_EQ(Tutorial::Step(), 8u);
    EXPECT_TRUE(IsShown(PanelId::Dialogue) && !IsShown(PanelId::ShopDecoration));

    ResumeTutorialAt(13);
    // Skipping the dialogue has already moved the tutorial on from 13 to the naming step.
    EXPECT_EQ(Tutorial::Step(), 16u);
    // The name is typed before the hand is tapped, since that tap confirms it and leads home.
    app->Type(PanelId::ShopDecoration, "InputCatName", "团子");
    TapHand();
    EXPECT_TRUE(IsShown(Main) && !IsShown(Hub) && !IsShown(PanelId::ShopDecoration));
    EXPECT_EQ(DataSetManager::GetPetInfo(0)->Name(), "团子");
}

TEST_F(Store, TheTutorialsHandFindsTheSignInTheDrawAndTheWayHome) {
    for (const auto& [step, screen] : {std::pair{24, PanelId::SignIn}, {28, PanelId::LuckyDraw}, {36, Main}}) {
        ResumeTutorialAt(step);
        TapHand();
        EXPECT_TRUE(IsShown(screen)) << step;
        // Closes the screen just reached, so the next step does not find it already shown.
        PanelManager::Close(screen);
    }
}

TEST_F(Store, TheTutorialKeepsItsHandWhenNoCatIsOnOffer) {
    // The overlay must still offer something to tap without these goods, or the player would be
    // stuck in the tutorial.
    DataSetManager::ShopItems()->Items->Remove("7");
    ResumeTutorialAt(5);
    EXPECT_TRUE(Model<GuideDataSet>(PanelId::Guide).ActiveClickArea);
}

} // namespace
} // namespace Tamberlis::Panels
