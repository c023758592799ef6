/*
 * Binds layouts to the model of screen 1 and checks both directions: changes of the data must
 * reach nodes and texts, and presses, drags and taps must come back as events with the right row
 * or page. The expected strings are the notes of FixturePanel, "id@index" for a row and
 * "id=parameter" for a page. The last test compares a layout with its model and handlers without
 * any input.
 */
#include "Scripts/Core/UIBind/UIBindArray.h"
#include "Scripts/Core/UIBind/UIBindFunctionResolver.h"
#include "Tests/Content/LayoutCheck.h"
#include "Tests/Scripts/Core/UI/FixtureScreens.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using Bindings = FixtureScreens;
using RowElement = FixtureDataSet::RowArrayElement;

constexpr const char* RowButton =
    R"(<Button size="200 100" text=""><UIBindText bindDataName="Text"/><UIEventButtonClick eventId="1"/></Button>)";

Ref<RowElement> RowOf(const std::string& text) {
    const auto row = New<RowElement>();
    row->Text = text;
    return row;
}

TEST_F(Bindings, AListKeepsItsItemsAndRenumbersThem) {
    auto& screen =
        Open(std::string(R"(<Column name="List"><UIBindArray bindDataName="Rows"/>)") + RowButton + "</Column>");
    auto& rows = screen.DataSet->Rows;
    rows = {RowOf("x"), RowOf("y"), RowOf("z")};
    // Remembers the node of the first row. A new list of the same length must fill the existing
    // nodes instead of building others.
    const Handle<SceneObject> first = screen.Owner().Find("List")->Child(0);
    rows = {RowOf("a"), RowOf("b"), RowOf("c")};
    EXPECT_EQ(&screen.Owner().Find("List")->Child(0), first.Get());

    // After the insertion b is row 2 and c is row 3. Removing row 0 moves c up, so its button then
    // sends "1@2".
    rows->Insert(1, RowOf("new"));
    EXPECT_THAT(Texts(), ElementsAre("a", "new", "b", "c"));
    finger.TapText("b");
    finger.TapText("c");
    rows->RemoveAt(0);
    finger.TapText("c");
    EXPECT_THAT(screen.Heard, ElementsAre("1@2", "1@3", "1@2"));
}

TEST_F(Bindings, ARemovalTakesItsPositionWhenAnElementIsListedTwice) {
    auto& screen =
        Open(std::string(R"(<Column name="List"><UIBindArray bindDataName="Rows"/>)") + RowButton + "</Column>");
    auto& rows = screen.DataSet->Rows;
    rows = {RowOf("a"), RowOf("b"), RowOf("c")};
    // The same element now stands at both ends: c, a, b, c. RemoveAt(3) must take the last one,
    // where a search for the element would hit the first.
    rows->Insert(0, rows->Item(2));
    rows->RemoveAt(3);
    EXPECT_THAT(Texts(), ElementsAre("c", "a", "b"));
    EXPECT_TRUE(rows[0].Text == "c" && rows[1].Text == "a" && rows[2].Text == "b");
    EXPECT_TRUE(rows->Remove(rows->Item(0)));
    EXPECT_THAT(Texts(), ElementsAre("a", "b"));
    // Two rows are left, so index 2 is just past the end.
    EXPECT_THROW(rows->RemoveAt(2), ArgumentOutOfRange);
}

TEST_F(Bindings, AFixedListCanBeRefreshedAgainButNotResized) {
    // The one Column is the whole fixed list, so one row is the most it can hold.
    auto& screen = Open(std::string(R"(<Node><UIBindArrayConstant bindDataName="Rows" items="*"/>
        <Column><UIBindArray bindDataName="Cells"/>)") +
                        RowButton + "</Column></Node>");
    auto& rows = screen.DataSet->Rows;
    rows->Resize(1);
    rows[0].Cells->Resize(1, [](int, auto& cell) { cell.Text = "cell"; });
    // The same size again is a refresh and must leave the row's own cells as they are.
    rows->Resize(1);
    EXPECT_THAT(Texts(), ElementsAre("cell"));
    // Removal is refused before the list changes, so Count stays 1.
    EXPECT_THROW(rows->RemoveAt(0), NotSupported);
    EXPECT_EQ(rows->Count(), 1);
    EXPECT_THROW(rows->Resize(2), ArgumentOutOfRange);
}

TEST_F(Bindings, GroupsAndNamedFunctionsBindToTheirOwnModels) {
    UIBindFunctionResolver::AddResolver([](const std::string&) {
        // The plus turns the lambda into a plain function pointer. The resolver answers any name,
        // including the Rename of the layout, and the method names the node after the number, here
        // "5".
        return New<BindMethod>(+[](UIDataCell<int, Transform>& cell) {
            cell.SceneObject->SetName(cell.DataSet->Get(cell.Key).ToString());
        });
    });
    auto& screen = Open(
        R"(<Label><UIBindGroup bindDataName="Group"/><UIBindTextFormatted bindDataName="Text" format="[{0}]"/></Label>
        <Node><UIBindData bindDataName="Number" Type="Int32" ComponentType="Transform" BindFuncName="Rename"/></Node>)");
    // The label lies in a group, so its Text is that of Group. The outer Text must not show up in
    // it.
    screen.DataSet->Text = "outer";
    screen.DataSet->Group->Text = "inner";
    screen.DataSet->Number = 5;
    EXPECT_THAT(Texts(), ElementsAre("[inner]"));
    EXPECT_TRUE(screen.Owner().Find("5"));
}

TEST_F(Bindings, AnExpressionFollowsItsListedInputsAndReachesIntoListsAndGroups) {
    auto& screen = Open(R"(<UIBindExpression resultBindDataName="Text" identifiers="Number Text"
        expression="Enumerable.Any(Rows) ? Rows[Number].Text + Group.Text + Rows.Count.ToString() : Text"/>)");
    screen.DataSet->Rows = {RowOf("a"), RowOf("b")};
    screen.DataSet->Group->Text = "/";
    // Rows and Group are not among the identifiers, so changing them computes nothing and Text
    // stays empty.
    EXPECT_EQ(screen.DataSet->Text(), "");
    // Number is listed, so now the expression runs: Rows[1] gives b, Group gives the slash and
    // Count gives 2. Text is both input and result; computing it again yields the same value, so
    // it settles.
    screen.DataSet->Number = 1;
    EXPECT_EQ(screen.DataSet->Text(), "b/2");
}

TEST_F(Bindings, PressesAreToldApartByTheirTiming) {
    auto& screen = Open(R"(<Node><UIEventPointerFlexiblePress enableLongPress="true" enableDoubleClick="true"
        pointerDownEventId="1" pointerUpEventId="2" pointerClickEventId="3" longPressEventId="4" doubleClickEventId="5"/></Node>)");
    // The first number is the gap since the last release, so these calls depend on their order.
    const auto press = [&](double after, double held) {
        finger.Wait(after);
        finger.Press({100, 100});
        finger.Wait(held);
        finger.Release();
        return screen.TakeHeard();
    };
    // Held for 0.5 seconds, a press counts as long and sends no click on release; held for 0.3 it
    // is still a click.
    EXPECT_THAT(press(0, 0.5), ElementsAre("1", "4", "2"));
    EXPECT_THAT(press(9, 0.3), ElementsAre("1", "2", "3"));
    // A press 0.6 seconds after the last release adds the double click. Gaps of 9, 1.5 and 0.3
    // seconds, in the order below, do not.
    EXPECT_THAT(press(0.6, 0), ElementsAre("1", "2", "3", "5"));
    for (const double after : {9.0, 1.5, 0.3}) EXPECT_THAT(press(after, 0), ElementsAre("1", "2", "3"));
}

TEST_F(Bindings, PagingFollowsTheContentWhereverTheScreenPutsIt) {
    auto& screen = Open(R"(<ScrollView scroll="horizontal" paged="true">
        <UIBindGridScrollViewDragClamp eventId="2" endDragEventId="3" pageConstrainCount="1"/>
        <Grid anchor="left" rows="1" cell="750 1334"><UIReferenceComponent refName="Target"/><UIBindArray bindDataName="Rows"/>
          <Button><UIEventButtonClick eventId="1"/></Button></Grid></ScrollView>)");
    screen.DataSet->Rows->Resize(3);
    const auto drag = [&](float page, float by) {
        // Puts the content on a page by code, behind the widget's back. The page has to be worked
        // out from the position: a remembered one would be wrong, for example, when page 2 is set
        // after a drag that ended on page 1.
        screen.DataSet->Target->SetAnchoredPosition({-750 * page, 0});
        finger.Drag({400, 600}, {400 + by, 600});
        return screen.TakeHeard();
    };
    EXPECT_THAT(drag(0, -30), ElementsAre("2=1", "3=1"));
    EXPECT_THAT(drag(1, 25), ElementsAre("2=0", "3=0"));
    // Ten units are too short to turn a page, while 25 were enough. From page 2, the last of
    // three, a drag onwards does nothing either.
    EXPECT_THAT(drag(1, 10), IsEmpty());
    EXPECT_THAT(drag(2, -60), IsEmpty());
    EXPECT_THAT(drag(2, 60), ElementsAre("2=1", "3=1"));
}

TEST_F(Bindings, VerticalPagingCountsDownAndStopsAtTheLastPage) {
    auto& screen = Open(R"(<ScrollView paged="true"><UIBindScrollViewChang eventId="2"/>
        <Grid anchor="top" columns="1" cell="750 1334"><UIReferenceComponent refName="Target"/><Node/><Node/></Grid></ScrollView>)");
    finger.Drag({400, 600}, {400, 500});
    // One page height of 1334 puts the content on the second and last page. The same drag then
    // sends nothing, so the -1 of the first remains the only event.
    screen.DataSet->Target->SetAnchoredPosition({0, 1334});
    finger.Drag({400, 600}, {400, 500});
    EXPECT_THAT(screen.Heard, ElementsAre("2=-1"));
}

TEST_F(Bindings, TwoPassingWidgetsHandATapOnWithoutLooping) {
    const std::string passing =
        R"(<Node><UIEventPointerPass isPassEvent="true" isPassEventOnce="true" sendEventType="MouseEnd" sendEventId="2"/></Node>)";
    // Both passing nodes lie over the button. The tap must reach it and set off each of them once,
    // though each could hand it back to the other.
    auto& screen = Open(RowButton + passing + passing);
    finger.Tap(1, 1);
    EXPECT_THAT(screen.Heard, ElementsAre("1", "2", "2"));
}

TEST_F(Bindings, TheContentCheckNamesWhatLayoutAndCodeDisagreeOn) {
    auto& screen =
        Open(R"(<Unused members="Flag Gone" events="2 3 4 5 6 7 8"/><Button><UIEventButtonClick eventId="10"/></Button>
        <Column><UIBindArray bindDataName="Rows"/><Label><UIBindText bindDataName="Text"/></Label></Column>)");
    // Text is shown inside the rows alone, so the outer one is reported. Event 1 is missing from
    // the unused list and 10 lies beyond the handlers 1 to 9. Other findings may turn up too,
    // hence the superset.
    EXPECT_THAT(CheckLayout(screen),
                IsSupersetOf({"nothing shows Rows.Cells", "nothing shows Text", "no node fills Target",
                              "no control sends event 1", "event 10 has no handler",
                              "Gone is listed as unused, but is shown or does not exist"}));
}

} // namespace
} // namespace Tamberlis
