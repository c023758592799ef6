/*
 * Checks the rectangles that the layout computes for nodes, rows, columns, grids and labels. Each
 * test builds a scene with Stage::Show, may change it, and reads positions back through RectOf or
 * the transforms. The table test clears the scene after each case, because every case names the
 * node it measures "It".
 */
#include <gmock/gmock.h>

#include <string>
#include <utility>

#include "Platform/Layout/Grid.h"
#include "Platform/Layout/Layout.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Widgets/Label.h"
#include "Tests/Support/Stage.h"

namespace Tamberlis {

// gtest finds this through the argument's namespace, so it stays outside the unnamed one. It
// prints in the order in which the expected rectangles are written.
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << ' ' << rect.y << ' ' << rect.width << ' ' << rect.height;
}

namespace {

TEST(Layout, PlacesANodeWithinAParentOf600By400) {
    // Rectangles are x, y, width and height, with y counted from the bottom. Margins run top,
    // right, bottom, left: '10 20 30 40' gives x 40, y 30, width 600 - 40 - 20 and height 400 - 10
    // - 30. In the first row, the growing node gets 600 - 40 padding - 20 spacing - 150 for its
    // neighbours = 390. Three columns with cell width 0 share 600 - 60, hence 180 each, while a
    // cell width of 250 fits twice, so five nodes need three rows.
    const std::pair<std::string, Rect> cases[] = {
        {"<Node name='It' margin='10 20 30 40'/>", {40, 30, 540, 360}},
        {"<Node name='It' anchor='top' height='90' margin='10 30'/>", {30, 300, 540, 90}},
        {"<Button name='It' anchor='bottom-right' at='-10 20' size='80 60'/>", {510, 20, 80, 60}},
        {"<Node name='It' anchor='top-left'><Node size='100 50' margin='5'/></Node>", {0, 340, 110, 60}},
        {"<Row spacing='10' padding='20'><Node width='100'/><Node name='It' grow='1'/><Node width='50'/></Row>",
         {130, 20, 390, 360}},
        {"<Row gravity='right'><Node name='It' size='100'/><Node width='50' active='false'/><Node size='70' "
         "float='true'/></Row>",
         {500, 150, 100, 100}},
        {"<Column spacing='10'><Node height='100'/><Node name='It' anchor='right' size='40' margin='5'/></Column>",
         {555, 245, 40, 40}},
        {"<Column name='It' anchor='top' spacing='10' padding='5'><Node repeat='3' height='20'/></Column>",
         {0, 310, 600, 90}},
        {"<Grid columns='3' cell='0 50' spacing='30'><Node repeat='4'/><Node name='It'/></Grid>", {210, 270, 180, 50}},
        {"<Grid rows='2' cell='50' anchor='left'><Node repeat='4'/><Node name='It'/></Grid>", {50, 300, 50, 50}},
        {"<Grid rows='2' cell='50' flow='down'><Node repeat='4'/><Node name='It'/></Grid>", {100, 350, 50, 50}},
        {"<Grid name='It' cell='250 50' anchor='top'><Node repeat='5'/></Grid>", {0, 250, 600, 150}},
    };
    Stage stage;
    for (const auto& [xml, expected] : cases) {
        stage.Show("<Node anchor='bottom-left' size='600 400'>" + xml + "</Node>");
        EXPECT_EQ(stage.RectOf("It"), expected) << xml;
        Scene::Clear();
    }
}

TEST(Layout, FollowsTextOrderAndActivityAlsoWhileHidden) {
    Stage stage;
    SceneObject& root = stage.Show(R"(<Column width="300" anchor="top">
        <Label name="Note" style="paragraph" lineSpacing="1"/><Node name="Below" height="10"/></Column>)");
    // The label is still empty here, yet it keeps the height of one line.
    const float oneLine = stage.RectOf("Note").height;
    stage.The<Label>("Note").SetText("今天和橘子一起晒太阳，顺便记了三笔账，都是小鱼干。");
    EXPECT_FLOAT_EQ(stage.RectOf("Note").height, 3 * oneLine);
    // As the first child, Below moves to the top, so its bottom edge meets the top of Note.
    stage.Node("Below").SetSiblingIndex(0);
    EXPECT_EQ(stage.RectOf("Below").y, stage.RectOf("Note").Max().y);

    root.SetActive(false);
    stage.Node("Note").SetActive(false);
    // Nothing here is shown, but the rebuild still measures the column. The inactive Note takes no
    // room, which leaves the 10 units of Below.
    Layout::RebuildNow(root);
    EXPECT_EQ(root.GetTransform().Size().y, 10);
}

TEST(Layout, ALongTextNeverLeavesItsRectangle) {
    Stage stage;
    stage.Show(R"(<Column width="260"><Label height="40"/><Label height="80" overflow="wrap"/>
        <Label height="80" overflow="shrink"/><Row height="40"><Label/><Node width="100"/></Row></Column>)");
    // Covers wide characters, an emoji that takes two UTF-16 units, spaces to break at, forced
    // line breaks and colour tags that are never closed. Each text grows from nothing to 39
    // pieces.
    for (const std::string piece : {"猫", "W", "🐱", "a b ", "一\n", "<color=#4bb1ff>鱼"}) {
        std::string text;
        for (int count = 0; count < 40; ++count) {
            for (Label* label : Scene::Roots()[0]->GetComponentsInChildren<Label>()) {
                label->SetText(text);
                Scene::UpdateLayout();
                // One unit of slack is left for rounding.
                EXPECT_LE(label->TextRect().width, label->GetTransform().Size().x + 1) << text;
                EXPECT_LE(label->TextRect().height, label->GetTransform().Size().y + 1) << text;
                // The label inside the row must not widen beyond the column, however long its text
                // gets.
                EXPECT_LE(label->GetTransform().Size().x, 260);
            }
            text += piece;
        }
    }
}

} // namespace

} // namespace Tamberlis
