/*
 * Tries small widgets one at a time on a stage built from markup. A test shows a screen, acts on
 * it through taps, drags, calls or running frames, and reads the outcome from the components.
 * ScrollPage needs no stage, since it only reorders a list.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Base/Clock.h"
#include "Platform/Base/Text.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Core/Widgets/DatePicker.h"
#include "Scripts/Core/Widgets/LotteryFunction.h"
#include "Scripts/Core/Widgets/PieChartSetting.h"
#include "Scripts/Core/Widgets/ScrollPage.h"
#include "Scripts/Core/Widgets/UIGrayable.h"
#include "Scripts/Core/Widgets/UIPlayAudio.h"
#include "Tests/Support/Stage.h"

namespace Tamberlis {
namespace {

struct SmallWidgets : testing::Test, Stage {};

TEST(ScrollPage, FillsPagesAndReordersThemLineByLine) {
    // A page has 3 x 2 = 6 slots, and blanks fill the last one up. In the first case the pages
    // abcdef and gh are cut into lines of two and taken line by line across the pages: a,b then
    // g,h, then c,d and two blanks. An empty list still gives one page of blanks.
    const std::tuple<ScrollPage, std::string, std::string> cases[] = {
        {{3, 2, false, false}, "abcdefgh", "a,b,g,h,c,d,,,e,f,,"},
        {{3, 2, true, true}, "abcdefg", "a,b,c,g,,,d,e,f,,,"},
        {{3, 2, true, false}, "abcdefg", "a,b,c,d,e,f,g,,,,,"},
        {{3, 2, false, false}, "abcdef", "a,b,c,d,e,f"},
        {{3, 2, false, false}, "", ",,,,,"},
    };
    for (const auto& [page, items, expected] : cases)
        EXPECT_EQ(Text::Join(page.FillAndSortList(Text::Characters(items)), ","), expected);
}

TEST_F(SmallWidgets, TheFitterSizesItsTargetByItsSource) {
    Show(R"(<Node name="Bubble" size="10 80"><Label name="Words" text="喵喵喵" fontSize="30">
        <TargetContentSizeFitter m_TargetRect="Bubble" m_SourceRect="." m_HorizontalFit="PreferredSize" m_HorizontalPadding="20"/>
        </Label></Node>)");
    // Three glyphs of 30 plus a padding of 20 make 110; the height has no fit mode and stays 80.
    EXPECT_EQ(RectOf("Bubble").Size(), (Vector2{110, 80}));
    The<Label>("Words").SetText("喵");
    EXPECT_EQ(RectOf("Bubble").width, 50);
}

TEST_F(SmallWidgets, GreyingFollowsTheEnabledStateAndSparesText) {
    Show(R"(<Button name="Buy" style="primary" text="购买"><UIGrayable referenceButton="."/></Button>)");
    EXPECT_TRUE(The<Image>("Buy").Grey() && !The<Label>("Buy").Grey() && !The<Button>("Buy").Interactable());
    // Switching the node off and on must leave the image grey without a call to SetIsGray.
    Node("Buy").SetActive(false);
    Node("Buy").SetActive(true);
    EXPECT_TRUE(The<Image>("Buy").Grey());
    The<UIGrayable>("Buy").SetIsGray(false);
    EXPECT_TRUE(!The<Image>("Buy").Grey() && The<Button>("Buy").Interactable() && !The<UIGrayable>("Buy").Enabled());
}

TEST_F(SmallWidgets, WheelsStepByTheCalendarWithinTheRange) {
    // 4:00 UTC is noon local time, the hour that SelectTime returns below.
    Clock::Use(New<ManualClock>(DateTime(1946, 1, 31, 4, 0, 0, DateTimeKind::Utc)));
    Show(R"(<Row><DatePickerGroup _datePickerList="*"/>
        <DateWheel name="Years" part="_year"/><DateWheel name="Days" part="_day"/></Row>)");
    const auto shown = [](std::string_view wheel) {
        List<std::string> texts;
        for (const Label* label : Node(wheel).GetComponentsInChildren<Label>()) texts.push_back(label->Text());
        return Text::Join(texts, ",");
    };
    EXPECT_EQ(shown("Years"), ",1945,1946,1947,1948");
    // The middle label is the selected one. A drag of 50 leaves it at 31, and the drag of 100
    // moves on one day into February; the years stop at 1945, where the range begins.
    Drag("Days", {0, 50});
    EXPECT_EQ(shown("Days"), "29,30,31,1,2");
    Drag("Days", {0, 100});
    Drag("Years", {0, -400});
    EXPECT_EQ(DatePickerGroup::SelectTime(), DateTime(1945, 2, 1, 12));
    EXPECT_EQ(shown("Days"), "30,31,1,2,3");
}

TEST_F(SmallWidgets, IconsRiseOnlyBetweenStartAndStop) {
    Show(R"(<Node name="Field" size="300 400">
        <LotteryFunction instance="Icon" imagePool="Pool" targetObject="Top" RandomDensity="4" MinDensity="4"/>
        <Image name="Icon" size="40" active="false"/><Node name="Top" size="0" at="0 200"/>
        <Node name="Pool" active="false"><Image icon="🐟"/><Image icon="🎁"/></Node></Node>)");
    auto& field = The<LotteryFunction>("Field");
    field.LotteryInit();
    // The markup gives the field three children, so the seventh exists only after LotteryInit has
    // added icons.
    const Transform& icon = Node("Field").Child(6).GetTransform();
    FrameLoop::RunFor(1);
    EXPECT_EQ(icon.LocalPosition().y, 0);

    field.LotteryStart();
    FrameLoop::RunFor(1);
    const Vector3 first = icon.LocalPosition();
    EXPECT_THAT(first.y, testing::AllOf(testing::Ge(74), testing::Le(101)));
    EXPECT_LE(std::abs(first.x), 130);
    FrameLoop::RunFor(2);
    EXPECT_NE(icon.LocalPosition().x, first.x);
    // The icon is still read after this call, which therefore has to reset the icons and keep them
    // alive.
    field.LotteryDestory();
    FrameLoop::RunFor(1);
    EXPECT_EQ(icon.LocalPosition().y, 0);
    EXPECT_EQ(FrameLoop::TimeToNextFrame(), std::nullopt);
}

TEST_F(SmallWidgets, SoundsFollowClicksAndLoopWhileEnabled) {
    AudioUtils::Init();
    Show(
        R"(<Button name="Key"><Node name="Cat"><UIPlayAudioOnLoop clip="res/sounds/cat/purr.wav" EventID="7"/></Node></Button>)");
    Tap("Key");
    EXPECT_TRUE(AudioUtils::IsPlaying({"tap"}));
    FrameLoop::RunFor(10);
    EXPECT_TRUE(AudioUtils::IsPlaying({"purr"}));
    // Event 7 is sent while the node is inactive and must not start the sound again.
    Node("Cat").SetActive(false);
    EventManager::Send(7);
    EXPECT_FALSE(AudioUtils::IsPlaying({"purr"}));
}

TEST_F(SmallWidgets, TheChartTakesPairsEvenBeforeItIsFirstShown) {
    Show(R"(<PieChart name="Pie" active="false"><PieChartSetting/></PieChart>)");
    The<PieChartSetting>("Pie").ChangeColorPalette({Palette::Teal});
    // The list is read as amount and name in turn. The pair with x is skipped because x is no
    // number, and the 7 is dropped because no name follows it.
    The<PieChartSetting>("Pie").ChartReset({12.5f, "Food", "x", "Rent", "7"});
    Node("Pie").SetActive(true);
    const PieChart& chart = The<PieChart>("Pie");
    EXPECT_THAT(chart.Series()[0].Points, testing::ElementsAre(testing::FieldsAre(12.5, "Food")));
    EXPECT_EQ(chart.GetPalette().Count(), 1);
}

} // namespace

} // namespace Tamberlis
