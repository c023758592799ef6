/*
 * Renders scenes offscreen and checks their pixels, and also which changes call for a new frame at
 * all. The Drawing fixture is a Stage: Show builds a scene from XML, an Offscreen draws it, and
 * ColorAt or Picture reads the result. Draw tells whether it drew a frame, and the tests of still
 * or covered scenes rest on that answer. Texture decoding and colour markup are tested here too.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "Platform/Base/Bytes.h"
#include "Platform/Base/Text.h"
#include "Platform/Device/Files.h"
#include "Platform/Input/Keyboard.h"
#include "Platform/Tasks/FrameLoop.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/PieChart.h"
#include "Platform/Widgets/RawImage.h"
#include "Tests/Support/Stage.h"
#include "Tests/Support/TempFolder.h"

namespace Tamberlis {
namespace {

// Passes when red, green and blue are each less than 0.02 off, about five steps of 255. Alpha is
// not compared.
MATCHER_P(LooksLike, expected, "") {
    const Color off = arg - expected;
    *result_listener << arg.r << ' ' << arg.g << ' ' << arg.b;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.02f;
}

struct Drawing : testing::Test, Stage {
    void ShowGallery() {
        Show(AsText(ReadFile(KIBO_SOURCE_DIR "/Tests/Platform/Graphics/Gallery.xml")));
        for (const double value : {42, 24, 20, 14}) The<PieChart>("Pie").AddData("serie1", value, "");
    }

    // Goes through a PNG file that the next call overwrites, so the bytes are read back at once.
    Bytes Picture(Desktop::Offscreen& screen) const {
        screen.Save(Folder / "shot.png");
        return ReadFile(Folder / "shot.png");
    }

    TempFolder Folder;
};

TEST_F(Drawing, AStillSceneDrawsNoFrame) {
    ShowGallery();
    Desktop::Offscreen screen;
    EXPECT_TRUE(screen.Draw());
    // Gives whatever the first frame set going a second to finish; after that no further frame may
    // be due.
    FrameLoop::RunFor(1);
    EXPECT_EQ(FrameLoop::TimeToNextFrame(), std::nullopt);
    Node("Popup").GetTransform().SetLocalScale({2, 2, 2});
    Node("Row19").SetActive(false);
    EXPECT_FALSE(screen.Draw());
}

TEST_F(Drawing, WhatMovesBehindAPageDrawsNoFrame) {
    Show(R"(<Node><Node name="Cat" fill="#F00" size="80 80"/><Node name="Page" fill="white"/></Node>)");
    Desktop::Offscreen screen;
    screen.Draw();
    Node("Cat").GetTransform().SetLocalScale({2, 2, 2});
    EXPECT_FALSE(screen.Draw());
    Node("Page").SetActive(false);
    // Scaled by two, Cat reaches 80 units from the centre instead of 40. Red at 70 therefore shows
    // that the change made behind Page was kept, though it drew nothing then.
    EXPECT_THAT(screen.ColorAt({375 + 70, 667}), LooksLike(Color{1, 0, 0}));
}

TEST_F(Drawing, RepaintingWhatChangedEqualsPaintingAfresh) {
    ShowGallery();
    // The changes pile up on one scene. The press on Done is never released, so the pictures after
    // it show the button held down.
    const std::function<void()> changes[] = {
        [] { Drag("Row1", {0, 77}); },
        [] { Tap("Remark"), Keyboard::Commit("牛肉面"); },
        [] { Tap("Sound"), Pointer::Press(RectOf("Done").Center()); },
        [] { Node("Pie").GetTransform().SetLocalEulerAngles({0, 180, 20}); },
        [] { Node("Popup").SetActive(true); },
        [] { Node("Popup").SetSiblingIndex(1); },
    };
    constexpr float Scale = 0.47f;
    // This screen lives through all changes and may reuse what it painted, while a fresh one has
    // nothing to reuse. Equal files mean that no stale pixels were left behind.
    Desktop::Offscreen kept(Scale);
    for (const auto& change : changes) {
        kept.Draw();
        change();
        EXPECT_TRUE(kept.Draw());
        Desktop::Offscreen fresh(Scale);
        EXPECT_TRUE(Picture(kept) == Picture(fresh)) << &change - changes;
    }
}

TEST_F(Drawing, FillOpacityClipGreyAndMirrorShow) {
    Show(R"(<Node fill="white"><Column width="200" anchor="top-left">
        <Image height="100" fill="#F00" fillAmount="0.25"/>
        <Node height="100" opacity="0.5"><Node fill="#000"/></Node>
        <Node height="100" clip="true"><Node fill="#00F" width="900"/></Node>
        <Image height="100" fill="#0F0" grey="true"/>
        <Node height="100" rotation="0 180 0"><Node fill="#F00" anchor="left" width="50" radius="4"/></Node>
        <Label height="100" fontSize="80" text="&lt;color=#00F>■"/></Column></Node>)");
    // Each probe is x, row and colour. A quarter of 200 ends at 50, so row 0 is red at 40 and
    // white at 60. Half-opaque black over white gives 0.5, the clip cuts the wide blue node at
    // 200, and pure green turns to grey 0.59. The half turn about y moves the strip from 0-50 to
    // 150-200.
    const std::tuple<float, int, Color> probes[] = {
        {40, 0, {1, 0, 0}},      {60, 0, Color::White()},  {100, 1, {0.5, 0.5, 0.5}},
        {190, 2, {0, 0, 1}},     {210, 2, Color::White()}, {100, 3, {0.59, 0.59, 0.59}},
        {25, 4, Color::White()}, {175, 4, {1, 0, 0}},      {100, 5, {0, 0, 1}},
    };
    Desktop::Offscreen screen(0.5f);
    // The y axis points up and row 0 has its middle at 1284; row 3 is at 984.
    for (const auto& [x, row, color] : probes)
        EXPECT_THAT(screen.ColorAt({x, 1284.0f - 100 * row}), LooksLike(color)) << row;
}

TEST_F(Drawing, OnlyASoundFileBecomesATexture) {
    Show(R"(<Node name="Page" fill="teal"><RawImage name="Avatar" size="200" radius="100"/></Node>)");
    Desktop::Offscreen screen(0.25f);
    const Bytes file = Picture(screen);
    EXPECT_FALSE(Texture::FromFile(ByteView(file).first(40)));
    EXPECT_FALSE(Texture::FromFile(AsBytes("<svg viewBox='0 0 1 1'/>")));

    // The texture is the earlier shot of the teal page. Turning the page pink afterwards tells the
    // two apart.
    The<RawImage>("Avatar").SetTexture(Texture::FromFile(file));
    The<Image>("Page").SetColor(Palette::Pink);
    EXPECT_THAT(screen.ColorAt(RectOf("Avatar").Center()), LooksLike(Palette::Teal));
    // This corner point lies 90 units from the centre on both axes, about 127 away and so outside
    // the radius of 100, where the page shows through.
    EXPECT_THAT(screen.ColorAt(Grown(RectOf("Avatar"), -10).Min()), LooksLike(Palette::Pink));
}

TEST(Markup, TakesOutColourTagsAndLeavesTheRest) {
    // The stray < and the unknown colour x stay in the text, and the last tag counts without being
    // closed.
    const TextRequest request = ParseMarkup("a<b<color=#4bb1ff>鱼</color>c<color=x>d<color=teal>猫");
    EXPECT_EQ(Text::FromUtf16(request.Text), "a<b鱼c<color=x>d猫");
    ASSERT_EQ(request.Spans.Count(), 2);
    // Counts in the text without tags: "a<b" takes 0 to 2, so 鱼 is at 3.
    EXPECT_EQ(request.Spans[0].Start, 3);
    EXPECT_EQ(request.Spans[0].Tint, Color::FromRgb(0x4BB1FF));
}

} // namespace

} // namespace Tamberlis
