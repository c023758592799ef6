/*
 * Lays the guide over the main page at a chosen step and checks which taps get through to the
 * page. In a tutorial the step decides that, and otherwise the first tap closes the guide.
 */
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Panels/Guide/GuidePanel.h"
#include "Scripts/Panels/Shared/Tutorial.h"
#include "Tests/Support/Journey.h"

namespace Tamberlis::Panels {
namespace {

/// Controls of the main page.
enum Control { CareDrawer = 1001, OpenSettings = 1007 };

class Overlay : public Journey {
protected:
    // Mode and step are set after the start and before the guide is shown, so that it opens with
    // them.
    void Cover(bool inTutorial, uint32_t step) {
        StartAtHome();
        DataSetGameConfig::GuideMode() = inTutorial;
        Tutorial::Step() = step;
        Show(PanelId::Guide);
    }
    void TapTheHand() {
        const Vector3 hand = Model<GuideDataSet>(PanelId::Guide).TransformClickArea->Position();
        app->TapAt(Drive::Flipped({hand.x, hand.y}));
        app->Wait(1);
    }

public:
    // Public because the tests, being derived classes, could not take the address of a protected
    // member through Overlay.
    void OnGuideClose(const Object&) { ++closings; }

    int closings = 0;
};

TEST_F(Overlay, LetsThroughOnlyWhatTheStepNames) {
    Cover(true, 38);
    Tutorial::ShowHand();
    EXPECT_FALSE(app->Tap(PanelId::MainPage, OpenSettings));
    // A refused tap leaves the step alone; the right one moves it from 38 to 39, where tapping the
    // hand ends the tutorial.
    EXPECT_EQ(Tutorial::Step(), 38u);

    Tap(PanelId::MainPage, CareDrawer);
    EXPECT_EQ(Tutorial::Step(), 39u);
    app->Wait(1);
    TapTheHand();
    EXPECT_EQ(Tutorial::Step(), 39u);
    EXPECT_FALSE(Tutorial::IsOn() || IsShown(PanelId::Guide));
}

TEST_F(Overlay, OutsideATutorialTheFirstTapOnlyClosesIt) {
    Cover(false, 38);
    EventManager::AddListener(PanelEventHandlerId::GuideClose, {this, &Overlay::OnGuideClose});
    EXPECT_FALSE(app->Tap(PanelId::MainPage, CareDrawer));
    EXPECT_FALSE(IsShown(PanelId::Guide));
    EXPECT_EQ(closings, 1);
}

TEST_F(Overlay, AStepWithoutARowDoesNotTrapTheUser) {
    Cover(true, 99);
    EXPECT_FALSE(app->Tap(PanelId::MainPage, OpenSettings));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("GuidePanelNotFoundMatchProcessID: 99"));
    // The first tap was refused but got rid of the guide, so this one goes through.
    Tap(PanelId::MainPage, OpenSettings);
}

} // namespace
} // namespace Tamberlis::Panels
