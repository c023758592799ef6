/*
 * Tries out text input, nested lists, grid clicks and a sequence flag on one screen. The typed
 * name is kept in the panel and reaches the preferences only on login, so closing without it drops
 * the change.
 */
#include "Scripts/Panels/TestPanel/TestPanel.h"

#include "Platform/Base/Console.h"
#include "Platform/Device/Preferences.h"
#include "Scripts/Core/Utils/LogUtils.h"

namespace Tamberlis::Panels {
namespace {

constexpr const char* NameKey = "USER_NAME";
constexpr int GridCells = 4;
constexpr int ListLength = 5;
constexpr Color Cyan{0, 1, 1, 1};
constexpr Color Blue{0, 0, 1, 1};

} // namespace

PanelEventCollection TestPanel::PanelEvents() {
    return {
        {PanelEventId::Close, &TestPanel::Close},
        {PanelEventId::Login, &TestPanel::PanelEventLogin},
        {PanelEventId::LoginNameChanged, &TestPanel::PanelEventLoginNameChanged},
        {PanelEventId::GridClicked, &TestPanel::PanelEventGridClicked},
    };
}

// The grid gets its cells once, on loading, so their animation states are not reset by each show.
void TestPanel::OnLoad() {
    Panel::OnLoad();
    DataSet->Grids->Resize(GridCells);
}

void TestPanel::OnShow(const Object&) {
    userName = Preferences::GetString(NameKey);
    DataSet->UserName = userName;

    // Five new rows are made on every show, each with an inner list that is given no elements.
    List<Ref<TestDataSet::ListTest1ArrayElement>> elements;
    while (elements.Count() < ListLength) elements.push_back(New<TestDataSet::ListTest1ArrayElement>());
    DataSet->ListTest1->RefreshData(elements);
    DataSet->PlaySequence = true;
}

void TestPanel::PanelEventLogin() {
    Preferences::SetString(NameKey, userName);
}

void TestPanel::PanelEventLoginNameChanged(const PanelEvent& event) {
    // The flag starts false, so the first change colours the image cyan, the second blue, and so
    // on.
    colorChagne = !colorChagne;
    Console::Log("LoginNameChanged");
    userName = event.Param.As<std::string>();
    Console::Log(userName);
    DataSet->Image->SetColor(colorChagne ? Cyan : Blue);
}

void TestPanel::PanelEventGridClicked(const PanelEvent& event) {
    LogUtils::Debug(event.ArrayIndex);
    // Taken by reference, so the flip changes the grid's own cell.
    auto& cell = DataSet->Grids[event.ArrayIndex];
    cell.AnimState = !cell.AnimState;
}

} // namespace Tamberlis::Panels
