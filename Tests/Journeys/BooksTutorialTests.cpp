/*
 * Follows the bookkeeping tutorials by tapping where the guide's hand points, and checks what they
 * leave behind. FollowTheHand makes one step; the tests chain steps with real key input and with
 * restarts on later days.
 */
#include <gmock/gmock.h>

#include "Scripts/Panels/Guide/GuidePanel.h"
#include "Scripts/Panels/Shared/ScreenTutorial.h"
#include "Scripts/Panels/Shared/Tutorial.h"
#include "Tests/Support/BooksJourney.h"
#include "Tools/Drive/Survey.h"

namespace Tamberlis {
namespace {

using Panels::ScreenTutorial;
using Panels::Tutorial;
using testing::ElementsAre;

struct BooksTutorial : BooksJourney {
    /// Reads what is said, and taps where the hand points.
    void FollowTheHand() {
        constexpr int NextLine = 1021;
        app->Wait(1.5);
        // The limit of five lines keeps a dialogue that does not close from looping for ever.
        for (int line = 0; line < 5 && IsShown(PanelId::Dialogue); ++line) Tap(PanelId::Dialogue, NextLine);
        const auto& overlay = Model<Panels::GuideDataSet>(PanelId::Guide);
        // A fatal assertion leaves this helper but not the calling test; the message gives the
        // tutorial's step.
        ASSERT_TRUE(IsShown(PanelId::Guide) && overlay.ActiveClickArea) << Tutorial::Step();
        app->TapAt(Drive::Flipped(overlay.PosClickArea->XY()));
        app->Wait(0.5);
    }
};

TEST_F(BooksTutorial, TheFirstExpenseLeadsThroughTheDetailsAndLeavesOnlyRealEntries) {
    const DateTime today(2026, 3, 2);
    StartAtHome();
    // These push the demo entry out of view.
    for (int hour = 13; hour < 22; ++hour) Book(today.AddHours(hour), 1);
    StartAtKeypad();
    Keys(Entry, "8=");
    // These three steps lead from the keypad to the details, where the next keys are typed.
    for (int tap = 0; tap < 3; ++tap) FollowTheHand();
    Keys(Details, "5=");
    EXPECT_THAT(Listed(), testing::Contains("¥2005.00"));
    for (int tap = 0; tap < 5; ++tap) FollowTheHand();

    EXPECT_FALSE(ScreenTutorial::IsOn());
    EXPECT_FALSE(IsShown(PanelId::Guide));
    EXPECT_TRUE(DetailsModel().UnnecessaryLabel);
    // Hours 13 to 21 gave nine entries and the keypad one more. The 5 typed during the tutorial is
    // neither listed nor on the server.
    EXPECT_EQ(Listed().Count(), 10);
    EXPECT_THAT(OnServer(today), ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 1, 8));

    Tap(Details, DetailsEvent::Close);
    Keys(Entry, "3=");
    app->Wait(1);
    EXPECT_FALSE(ScreenTutorial::IsOn());
}

TEST_F(BooksTutorial, TheBudgetIsShownOnceOnALaterDay) {
    StartAtKeypad();
    EXPECT_FALSE(ScreenTutorial::IsOn());
    // The budget tutorial stays away on the first day, comes on the next, and must not return on
    // the day after.
    StartAtKeypad("2026-03-03T12:00:00+08:00");
    FollowTheHand();
    EXPECT_TRUE(EntryModel().ActiveBudget);
    Tap(Entry, EntryEvent::CloseBudgetPage);

    StartAtKeypad("2026-03-04T12:00:00+08:00");
    EXPECT_FALSE(ScreenTutorial::IsOn());
}

} // namespace
} // namespace Tamberlis
