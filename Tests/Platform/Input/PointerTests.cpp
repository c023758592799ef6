/*
 * Plays touches and wheel turns on small scenes and checks which control reacts. Show builds the
 * scene, the Stage helpers and Pointer deliver input at a node's place, and FrameLoop runs the
 * time in which flings and springs move on. Clicks are counted in the Touches fixture, so a test
 * can tell a tap from a drag that scrolled. Several expectations depend on the position left by
 * the steps before them.
 */
#include <gmock/gmock.h>

#include <string_view>

#include "Platform/Tasks/FrameLoop.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Dropdown.h"
#include "Platform/Widgets/Inspection.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/SubtreeGroup.h"
#include "Platform/Widgets/Toggle.h"
#include "Tests/Support/Stage.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;

struct Touches : testing::Test, Stage {
    void CountClicks(std::string_view name) {
        The<Button>(name).Clicked.Add([this] { ++Clicks; });
    }

    int Clicks = 0;
};

// The strip and 19 rows of 100 make 2000 units in a view of 500, which leaves 1500 to scroll. The
// strip holds 1800 in 600, so it can travel 1200. In repeats $i counts from 0 and $n from 1.
constexpr auto NestedLists = R"(<ScrollList name="List" size="600 500" spacing="0" padding="0">
    <ScrollView name="Strip" scroll="horizontal" height="100" paged="true">
      <Row anchor="left"><Button repeat="3" name="Page$i" width="600"/></Row>
    </ScrollView>
    <Button repeat="19" name="Row$i" height="100" text="第$n行"><Node fill="sand" size="50"/></Button>
  </ScrollList>)";

TEST_F(Touches, ADragThatStartsOnAButtonScrollsAndDoesNotClick) {
    Show(NestedLists);
    CountClicks("Row2");
    // A movement of 5 units still counts as a tap.
    Drag("Row2", {0, 5});
    EXPECT_EQ(Clicks, 1);
    Drag("Row2", {0, 150});
    FrameLoop::RunFor(1);
    EXPECT_EQ(Clicks, 1);
    EXPECT_FALSE(The<Button>("Row2").IsPressed());
    // The top is 1, and 150 of 1500 units down gives 0.9.
    EXPECT_NEAR(The<ScrollView>("List").VerticalNormalizedPosition(), 0.9, 0.002);
}

TEST_F(Touches, AFlingCoastsAndAnOverdrawSpringsBackAndBothComeToRest) {
    Show(NestedLists);
    const auto content = The<ScrollView>("List").Content();
    // The list is already at its top, so this pulls the content past its end and it has to spring
    // back to 0.
    Drag("Row0", {0, -200});
    EXPECT_LT(content->AnchoredPosition().y, -50);
    FrameLoop::RunFor(1);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.01);

    // Passing false lets the list coast on after the release. The finger covers only 200 units, so
    // anything beyond 500 comes from the fling.
    Drag("Row2", {0, 200}, false);
    FrameLoop::RunFor(4);
    EXPECT_GT(content->AnchoredPosition().y, 500);
    EXPECT_EQ(FrameLoop::TimeToNextFrame(), std::nullopt);
}

TEST_F(Touches, NestedViewsShareDragsAndTheWheelByDirectionAndReportEachReleaseOnce) {
    Show(NestedLists);
    int releases = 0;
    // Counts only the position changes that are reported during a release.
    The<ScrollView>("Strip").PositionChanged.Add([&](Vector2) { releases += Pointer::IsReleasing(); });
    // Mostly sideways, so the strip takes it: 120 of 1200 units is 0.1.
    Drag("Strip", {-120, 20});
    FrameLoop::RunFor(1);
    // Mostly upward, so this drag goes to the outer list. Its 30 units and the wheel's 10 make the
    // 40 checked below, and the strip reports no release for either.
    Drag("Strip", {10, 30});
    Pointer::Wheel(RectOf("Strip").Center(), {0, 10});
    EXPECT_EQ(releases, 1);
    EXPECT_NEAR(The<ScrollView>("Strip").HorizontalNormalizedPosition(), 0.1, 0.001);
    EXPECT_NEAR(The<ScrollView>("List").Content()->AnchoredPosition().y, 40, 0.01);

    Pointer::Wheel(RectOf("Strip").Center(), {-20, 0});
    EXPECT_EQ(releases, 2);
}

TEST_F(Touches, WhatIsScrolledAwayIsNeitherSeenNorHitUntilRevealed) {
    Show(NestedLists);
    EXPECT_TRUE(Pointer::HitsAt(RectOf("Row5").Center()).empty());
    EXPECT_FALSE(Inspection::ReachablePoint(Node("Row15")));
    // The view of 500 has room for the strip and Row0 to Row3, whose text is 第4行.
    EXPECT_EQ(Inspection::Texts().back().Text, "第4行");
    // Scrolls just far enough that Row15 becomes the last visible row.
    Inspection::ScrollIntoView(Node("Row15"));
    EXPECT_EQ(Inspection::ReachablePoint(Node("Row15")), RectOf("Row15").Center());
    EXPECT_EQ(Inspection::Texts().back().Text, "第16行");
}

TEST_F(Touches, TheFrontMostTargetTakesTheTouchButAllAreListed) {
    Show(R"(<Node name="Group" opacity="1"><Button name="Under" size="100"/><Label text="不挡"/>
        <Node name="Cover" style="dim"/><Node fill="white" touch="false"/></Node>)");
    CountClicks("Under");
    Tap("Under");
    EXPECT_EQ(Clicks, 0);
    // Listed from front to back. The label and the node with touch="false" do not appear.
    EXPECT_THAT(Pointer::HitsAt(RectOf("Under").Center()), ElementsAre(Handle(&Node("Cover")), Handle(&Node("Under"))));
    // Delivers straight to the node and so passes by Cover.
    Pointer::Deliver(Node("Under"), &IPointerClickHandler::OnPointerClick, *New<PointerEvent>());
    EXPECT_EQ(Clicks, 1);

    Node("Cover").SetActive(false);
    // The finger ends 200 units away, outside the button of 100, so letting go is no click.
    Drag("Under", {200, 0});
    The<SubtreeGroup>("Group").SetInteractable(false);
    Tap("Under");
    EXPECT_EQ(Clicks, 1);
}

TEST_F(Touches, AControlMayBeDestroyedUnderTheFinger) {
    Show(R"(<Node><Button name="Behind"/><Button name="Front"/></Node>)");
    CountClicks("Behind");
    Pointer::Press({100, 100});
    // Front took the press. After the step Behind lies under the finger, but a release alone must
    // not click it.
    Node("Front").Destroy();
    FrameLoop::Step();
    Pointer::Move({150, 100});
    Pointer::Release();
    EXPECT_EQ(Clicks, 0);
}

TEST_F(Touches, ToggleSliderAndDropdownTakeValues) {
    Show(R"(<Column width="400"><Toggle name="Sound" style="switch"/><Slider name="Volume" max="10"/>
        <Dropdown name="Kind" options="现金|储蓄卡|信用卡"/></Column>)");
    Tap("Sound");
    EXPECT_TRUE(The<Toggle>("Sound").IsOn() && Node("On").ActiveSelf() && !Node("Off").ActiveSelf());
    // The drag starts in the middle of the 400 units and ends at 300, which is 7.5 of 10.
    Drag("Volume", {100, 0});
    EXPECT_FLOAT_EQ(The<Slider>("Volume").Value(), 7.5);

    int chosen = -1;
    The<Dropdown>("Kind").ValueChanged.Add([&](int index) { chosen = index; });
    Tap("Kind");
    // The middle of the open list is the second of three options. Afterwards its text is the only
    // one shown, so the list has closed.
    Tap("Rows");
    EXPECT_EQ(chosen, 1);
    EXPECT_THAT(Inspection::Texts(), ElementsAre(testing::Field(&Inspection::ShownText::Text, "储蓄卡")));
}

} // namespace

} // namespace Tamberlis
