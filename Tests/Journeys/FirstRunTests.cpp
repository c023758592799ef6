/*
 * Plays the tutorial by tapping what the screen offers, then checks that it can be finished, left,
 * resumed and carried through failing requests. PlayTo drives it: it repeats Move and a
 * half-second wait until Progress reaches the wanted step. A further call of Start in a test acts
 * as a restart, so what is checked after it has outlived the session. The onStep hook lets the
 * fault tests spoil requests as the play goes on.
 */
#include <gmock/gmock.h>

#include <functional>

#include "Platform/Input/Keyboard.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Panels/Dialogue/DialoguePanel.h"
#include "Scripts/Panels/Guidance/GuidancePanel.h"
#include "Scripts/Panels/Guide/GuideDataSet.h"
#include "Scripts/Panels/Loading/LoadingPanel.h"
#include "Scripts/Panels/LuckyPrompt/LuckyPromptPanel.h"
#include "Scripts/Panels/Shared/Tutorial.h"
#include "Scripts/Panels/SystemPrompt/SystemPromptPanel.h"
#include "Tests/Support/DreamJourney.h"

namespace Tamberlis {
namespace {

using namespace Panels;

/// Plays the first-run tutorial as a user who does only what the screen suggests.
struct FirstRun : DreamJourney {
    // Larger than the steps that the tests name, the highest being 36, so a finished tutorial
    // satisfies a wait for whichever of them.
    static constexpr std::uint32_t End = 40;

    /// The tutorial's step, or End once it is over; 0 before the home has opened.
    static std::uint32_t Progress() {
        // Zero while loading keeps PlayTo(1) waiting for the home, whatever step the tutorial
        // already holds.
        if (!IsShown(PanelId::Background) || IsShown(PanelId::Loading)) return 0;
        return Tutorial::IsOn() ? Tutorial::Step() : End;
    }

    // Succeeds at the wanted step or beyond it: PlayTo(1) also ends at once when the tutorial is
    // over and Progress is 40. It gives up after 81 moves, about 40 seconds, without a new highest
    // step.
    testing::AssertionResult PlayTo(std::uint32_t step) {
        constexpr int Patience = 80;
        std::uint32_t reached = 0;
        for (int moves = 0; Progress() < step; ++moves) {
            // A step that falls back and is reached again neither renews the patience nor runs
            // onStep, so a loop between two steps still fails.
            if (Progress() > reached) {
                reached = Progress();
                moves = 0;
                onStep();
            }
            if (moves > Patience) return testing::AssertionFailure() << "Stuck at step " << Progress();
            Move();
            app->Wait(0.5);
        }
        return testing::AssertionSuccess();
    }

    // Does at most one thing per call, and the order decides which: prompts and dialogues are
    // answered before the hand is followed. While the guide is shown nothing below it is tried,
    // even if the hand points nowhere yet.
    void Move() {
        using Talk = DialoguePanel::PanelEventId;
        if (TapIfOffered(PanelId::SystemPrompt, SystemPromptPanel::PanelEventId::CloseSystem)) return;
        if (TapIfOffered(PanelId::Dialogue, readsEveryLine ? Talk::DialogueNext : Talk::DialogueSkip)) return;
        if (TapIfOffered(PanelId::Guidance, GuidancePanel::PanelEventId::bujizhang)) return;
        if (TapIfOffered(PanelId::Loading, LoadingPanel::PanelEventId::Login_QQ)) return;
        if (IsShown(PanelId::Guide)) return FollowTheHand();
        if (IsShown(Fixed)) return EnterFixedRecord();
        if (IsShown(Calendar)) return PickNextMonth();
        TapIfOffered(PanelId::LuckyPrompt, LuckyPromptPanel::PanelEventId::Close);
    }

    // False also when the control is drawn but covered, so that Move goes on to its next choice
    // instead of tapping in vain.
    bool TapIfOffered(int panel, PanelEventKey event) {
        if (!IsShown(panel)) return false;
        for (const auto& control : Drive::ShownControls()) {
            if (control.Panel != panel || control.Event != event.Value || !control.IsReachable()) continue;
            app->TapAt(control.Point());
            return true;
        }
        return false;
    }

    void FollowTheHand() {
        const auto& overlay = Model<GuideDataSet>(PanelId::Guide);
        // Without a click area there is nothing to tap yet; a later move looks again.
        if (!overlay.ActiveClickArea) return;
        app->TapAt(Drive::Flipped(overlay.PosClickArea->XY()));
        if (!Keyboard::Focus()) return;
        Keyboard::Press(Key::SelectAll);
        // ExpectSettledIn looks for this dream title and amount after the restart, and the first
        // test for the cat's name, so they change together.
        Keyboard::Commit(Tutorial::Step() == 2 ? "去看海" : IsShown(Dream) ? "1000" : "年糕");
        Keyboard::Press(Key::Enter);
    }

    // Adds one record to an empty list and closes the list on the next move. The title tells the
    // two lists apart; the 5000 is the income sum that ExpectSettledIn expects.
    void EnterFixedRecord() {
        if (FixedModel().ListRecords->Count() > 0) return Tap(Fixed, FixedEvent::Close);
        AddFixed(15, FixedModel().TextRecordTitle == "固定收入记录" ? "5000" : "2000");
    }

    void PickNextMonth() {
        Tap(Calendar, CalendarEvent::BtnRightMonth);
        Tap(Calendar, CalendarEvent::BtnConfirmDate);
    }

    /// After a restart the home opens as on any day, with all that the tutorial set up and handed out.
    void ExpectSettledIn() {
        Start();
        // PlayTo(1) would also accept a tutorial that resumed at some step; the comparison with
        // End rules that out.
        ASSERT_TRUE(PlayTo(1));
        EXPECT_EQ(Progress(), End);
        EXPECT_TRUE(IsShown(PanelId::MainPage));
        EXPECT_EQ(DataSetManager::GetDream(0)->Title(), "去看海");
        EXPECT_EQ(DataSetManager::GetDream(0)->Money(), 1000);
        EXPECT_EQ(DataSetManager::GetFixedSumAll(DataSetManager::LabelKind::Income), 5000);
    }

    // Passes without errors too, since Each accepts an empty list.
    static void ExpectOnlyLostConnections() {
        EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("The connection was lost.")));
    }

    bool readsEveryLine = false;
    // Run by PlayTo at each new highest step, before the move made there.
    std::function<void()> onStep = [] {};
};

TEST_F(FirstRun, LeadsFromAnEmptyFolderToTheHome) {
    readsEveryLine = true;
    Start();
    ASSERT_TRUE(PlayTo(End));
    EXPECT_FALSE(IsShown(PanelId::Guide));
    ExpectSettledIn();
    EXPECT_EQ(DataSetManager::GetPetInfo(0)->Name(), "年糕");
    EXPECT_EQ(DataSetManager::GetDream(0)->TargetDate().ToLocalTime(), DateTime(2026, 4, 1));
    EXPECT_EQ(DataSetManager::MyUser()->SignIn()->State(), "8");
}

// Pairs of the step to leave at and the step to come back to, which may be earlier or later. They
// form one playthrough: left at 12 the user resumes at 8 and plays on from there to 16, so the
// steps to leave at must rise.
TEST_F(FirstRun, ResumesAtACheckpointWheneverItIsLeft) {
    const std::pair<std::uint32_t, std::uint32_t> quitAndResume[] = {
        {4, 1}, {6, 5}, {7, 8}, {12, 8}, {16, 13}, {19, 21}, {23, 21}, {26, 24}, {27, 28}, {31, 28}, {34, 28}};
    Start();
    for (const auto [quit, resume] : quitAndResume) {
        ASSERT_TRUE(PlayTo(quit));
        Start();
        // Reading line by line keeps a tap made while the home opens from skipping a whole
        // dialogue before the step is compared.
        readsEveryLine = true;
        ASSERT_TRUE(PlayTo(1));
        readsEveryLine = false;
        EXPECT_EQ(Progress(), resume) << "Left at " << quit;
    }
    ASSERT_TRUE(PlayTo(End));
    ExpectSettledIn();
}

TEST_F(FirstRun, IsOverOnceTheTenFoldDrawIsMadeAndNotBefore) {
    Start();
    ASSERT_TRUE(PlayTo(34));
    // The draw made by the next move fails, so the restart must still lead through the tutorial.
    // From step 36 on, ExpectSettledIn restarts again and must find it over.
    app->Network().Drop("lifeHuoDong");
    Move();
    app->Wait(1);
    ExpectOnlyLostConnections();
    Start();
    ASSERT_TRUE(PlayTo(36));
    ExpectSettledIn();
}

TEST_F(FirstRun, CanBeFinishedWhenItWasLeftDuringTheTenFoldDraw) {
    Start();
    ASSERT_TRUE(PlayTo(34));
    // The slow answer lets the restart fall while the draw is still under way.
    app->Network().SetLatency(5);
    app->Network().Drop("lifeHuoDong");
    ASSERT_TRUE(PlayTo(35));
    Start();
    EXPECT_TRUE(PlayTo(End));
}

TEST_F(FirstRun, AnAmountThatCannotBeSavedBringsTheHandBack) {
    Start();
    ASSERT_TRUE(PlayTo(4));
    // Text that is no amount; the play must still get past step 4, with FollowTheHand typing a
    // number.
    app->Type(Dream, "InputTargetMoney", "很多");
    EXPECT_TRUE(PlayTo(5));
}

TEST_F(FirstRun, CanBeFinishedOverASlowConnection) {
    Start();
    ASSERT_TRUE(PlayTo(1));
    app->Network().SetLatency(2);
    ASSERT_TRUE(PlayTo(End));
}

enum class Fault { Refused, Dropped, Lost };

struct TroubledFirstRun : FirstRun, testing::WithParamInterface<Fault> {
    /// The next request of each name goes wrong.
    void Spoil(const List<std::string>& names) {
        for (const std::string& name : names) {
            if (GetParam() == Fault::Refused) app->Network().Reply(name, "error:500");
            if (GetParam() == Fault::Dropped) app->Network().Drop(name);
            if (GetParam() == Fault::Lost) app->Network().Lose(name);
        }
    }

    void PlaySpoilingAtEveryStep(const List<std::string>& names) {
        onStep = [&] {
            // Clears what is left of the last step's faults, so they do not pile up from step to
            // step.
            app->Network().Heal();
            Spoil(names);
        };
        ASSERT_TRUE(PlayTo(End));
        // Keeps ExpectSettledIn free of new faults. The hook also refers to names, which may be a
        // temporary of the caller and must not be used after this call.
        onStep = [] {};
        ExpectOnlyLostConnections();
    }
};

TEST_P(TroubledFirstRun, NoFailedChangeTrapsTheUser) {
    Start();
    PlaySpoilingAtEveryStep(
        {"setAnDream", "changeCatStat", "addAnGuDingShouZhi", "editAnCat", "qiandao", "lifeHuoDong"});
    ExpectSettledIn();
}

TEST_P(TroubledFirstRun, NoFailedPullTrapsTheUser) {
    Start();
    const List<std::string> pulls{"updateOnlineTime",  "pullCats",  "pullMyRoom",    "pullInventory",    "pullDreams",
                                  "pullGuDingShouZhi", "pullBills", "pullShopItems", "getQianDaoConfig", "qiandao"};
    // PlayTo first runs onStep once the home has opened, so the pulls made while loading have to
    // be spoiled here.
    Spoil(pulls);
    PlaySpoilingAtEveryStep(pulls);
    EXPECT_TRUE(IsShown(PanelId::MainPage));
}

INSTANTIATE_TEST_SUITE_P(Faults, TroubledFirstRun, testing::Values(Fault::Refused, Fault::Dropped, Fault::Lost));

} // namespace
} // namespace Tamberlis
