/*
 * Follows screens and fragments through showing, closing, caching, failing and destruction. The
 * tests drive PanelManager directly or tap a button whose handler changes the screen under it,
 * then look at what is shown and at the state that tasks ended in. Requests made with Show may
 * still be pending when it returns, so tests wait a little where a screen has to load first.
 */
#include "Platform/Tasks/Waits.h"
#include "Tests/Scripts/Core/UI/FixtureScreens.h"
#include "Tests/Support/ConsoleLines.h"
#include "Tests/Support/Finish.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ScreenLife = FixtureScreens;

constexpr const char* OneButton = R"(<Button size="200 100"><UIEventButtonClick eventId="7"/></Button>)";

TEST_F(ScreenLife, TheEleventhClosingDestroysTheOldestAndTheOthersKeepTheirState) {
    for (int id = 1; id <= 11; ++id) {
        Finish(PanelManager::ShowAsync(id));
        Screen(id).DataSet->Number = id;
        // Closed screens stay loaded, up to ten of them. Closing screen 11 makes eleven and pushes
        // out screen 1, the first one closed.
        PanelManager::Close(id);
    }
    Finish(PanelManager::ShowAsync(1));
    // No wait is needed, since screen 2 is still loaded. It keeps its Number and has been awakened
    // once, whereas screen 1 was built again and starts at 0.
    PanelManager::Show(2);
    EXPECT_EQ(Screen(1).DataSet->Number, 0);
    EXPECT_EQ(Screen(2).DataSet->Number, 2);
    EXPECT_EQ(Screen(2).Awakenings, 1);
    EXPECT_THAT(Drive::ShownPanels(), ElementsAre(1, 2));
}

TEST_F(ScreenLife, OnlyTheRequestThatIsStillPendingIsServed) {
    PanelManager::Show(1, "called off");
    // Close withdraws the first request while it is pending, so the second becomes the pending
    // one. The third finds it there and is ignored, and its parameter is lost.
    PanelManager::Close(1);
    PanelManager::Show(1, "wanted");
    PanelManager::Show(1, "dropped");
    finger.Wait(0.2);
    EXPECT_EQ(Screen(1).ShownWith.ToString(), "wanted");

    PanelManager::Show(2);
    // Has to remove screen 1, which is shown, and also the request for screen 2, which would
    // otherwise open during the wait.
    PanelManager::ClearanceAllUI();
    finger.Wait(0.2);
    EXPECT_TRUE(Drive::ShownPanels().empty());
}

TEST_F(ScreenLife, AScreenThatFailsToBindIsNotKept) {
    Write(R"(<Label><UIBindText bindDataName="Misspelt"/></Label>)");
    PanelManager::Show(1);
    finger.Wait(0.2);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("1 UI 错误"), HasSubstr("Misspelt"))));
    // After the failed binding the screen must be neither kept nor left as loading.
    EXPECT_FALSE(PanelManager::Find(1) || PanelManager::IsLoading(1));
}

TEST_F(ScreenLife, AHandlerMayDestroyItsRowItsScreenOrAllScreens) {
    // Each deed runs inside the handler of the tap. It removes the clicked row, the whole screen
    // or all screens while the event is still being handled.
    const std::function<void(const PanelEvent&)> deeds[] = {
        [](const PanelEvent& event) { event.Array->RemoveAt(event.ArrayIndex); },
        [](const PanelEvent&) { PanelManager::Destroy(1); },
        [](const PanelEvent&) { PanelManager::ClearanceAllUI(); },
    };
    for (const auto& deed : deeds) {
        auto& screen = Open(std::string(R"(<Column><UIBindArray bindDataName="Rows"/>)") + OneButton + "</Column>");
        screen.DataSet->Rows->Resize(1);
        screen.Then = deed;
        // Taps the button for event 7 in row 0. It is the sole control, so afterwards none may be
        // shown.
        EXPECT_TRUE(finger.Tap(1, 7, 0));
        finger.Wait(0.1);
        EXPECT_TRUE(Drive::ShownControls().empty());
    }
}

TEST_F(ScreenLife, WaitsTakeEventsInTurnAndEndWithTheScreen) {
    auto& screen = Open(OneButton);
    const auto first = screen.OnPanelEvent(7);
    const auto second = screen.OnPanelEvent(7);
    finger.Tap(1, 7);
    // One tap ends just the first wait. A wait takes the event before the panel's handlers do, so
    // Heard stays empty.
    EXPECT_TRUE(!first.IsPending() && second.IsPending() && screen.Heard.empty());

    const auto task = screen.NewTask<>([](CancellationToken token) { return Delay(60, token); });
    task->Run();
    screen.AddEventListener(42, [] { FAIL(); });
    // A wait that is begun while the screen unloads comes back cancelled at once, and so can't
    // hang on a screen that is going away.
    screen.OnUnloadEvent.Add([&] { EXPECT_EQ(screen.OnPanelEvent(7).Status(), TaskStatus::Canceled); });
    PanelManager::Destroy(1);
    // The listener belongs to the screen and must be gone with it, or the FAIL would be reached.
    EventManager::Send(42);
    finger.Wait(0.1);
    EXPECT_EQ(second.Status(), TaskStatus::Canceled);
    // The token ends the Delay long before its 60 seconds are over.
    EXPECT_EQ(task->GetStatus(), TaskStatus::Canceled);
}

TEST_F(ScreenLife, BlockedInputReachesNoControl) {
    auto& screen = Open(OneButton);
    auto blocked = screen.BlockInput();
    EXPECT_FALSE(finger.Tap(1, 7));
    blocked.Dispose();
    finger.Wait(0.1);
    EXPECT_TRUE(finger.Tap(1, 7));
}

TEST_F(ScreenLife, AFragmentHasItsOwnModelAndUnloadsWhenDestroyed) {
    auto& screen =
        Open(R"(<FixtureFragment refName="Part"><Label><UIBindText bindDataName="Text"/></Label></FixtureFragment>)");
    auto& part = *screen.DataSet->Part.TryAs<FixtureFragment>();
    const auto before = part.DataSet;
    // Loading again gives the part a new model. The old one is still held by before, but writing
    // to it must no longer reach the label.
    part.Load();
    part.DataSet->Text = "now";
    before->Text = "before";
    EXPECT_THAT(Texts(), ElementsAre("now"));

    int unloads = 0;
    part.OnUnloadEvent.Add([&] { ++unloads; });
    PanelManager::Destroy(1);
    finger.Wait(0.1);
    EXPECT_EQ(unloads, 1);
}

TEST_F(ScreenLife, EachFragmentLoadIsANewCopyAndAMissingLayoutGivesNone) {
    WriteFragment("Room", R"(<Label><UIBindText bindDataName="Text"/></Label>)");
    // Both loads are begun before either is finished, so a shared copy would show up: the handles
    // would be equal and the second text would replace the first.
    const auto first = PanelManager::LoadFragment("Room");
    const auto second = PanelManager::LoadFragment("Room");
    const Handle<BasePanel> mine = Finish(first);
    const Handle<BasePanel> other = Finish(second);
    ASSERT_TRUE(mine && other && mine != other);
    mine->GetDataSet()->Set("Text", "mine");
    other->GetDataSet()->Set("Text", "other");
    EXPECT_THAT(Texts(), testing::UnorderedElementsAre("mine", "other"));

    // Asked twice, because a missing layout has to be reported on each call and not only on the
    // first.
    for (int call = 0; call < 2; ++call) {
        EXPECT_FALSE(Finish(PanelManager::LoadFragment("Gone")));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Fragment Gone 加载失败")));
    }
}

} // namespace
} // namespace Tamberlis
