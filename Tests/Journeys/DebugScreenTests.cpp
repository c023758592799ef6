/*
 * Checks two developer screens: a console that parses typed commands, and a page with a name box
 * and cells that flip. The console cases separate what is rejected locally from what reaches the
 * server, by looking at the request names recorded since the last look. The second test closes and
 * reopens its page to see what is kept.
 */
#include "Scripts/Core/UIBind/UIBindFunctionResolver.h"
#include "Scripts/Panels/TestCommand/TestCommandPanel.h"
#include "Scripts/Panels/TestPanel/TestPanel.h"
#include "Tests/Support/Journey.h"

namespace Tamberlis::Panels {
namespace {

using DebugScreens = Journey;

TEST_F(DebugScreens, TheConsoleAsksTheServerOnlyForASoundCommand) {
    StartAtHome();
    Show(PanelId::TestCommand);
    const auto run = [this](const std::string& line) {
        app->Type(PanelId::TestCommand, "InputRemark", line);
        Tap(PanelId::TestCommand, TestCommandPanel::PanelEventId::Sure);
        // The input box must be emptied after a rejected command too.
        EXPECT_EQ(Model<TestCommandDataSet>(PanelId::TestCommand).InputRemark->Text(), "");
    };
    // Discards the names recorded while starting, so that the later check covers the commands
    // alone.
    RequestNames();
    // Parsing is strict about a leading space and about case. In "getitem 7 0" both values are
    // bad, and the item number is reported first.
    for (const auto& [line, answer] : List<std::pair<std::string, std::string>>{
             {" getitem 1001001 1", "指令错误"},
             {"getitem 1001001", "参数数量错误"},
             {"getitem 7 0", "道具编号非法"},
             {"getitem 1001001 1001", "道具数量非法"},
             {"getitem 1001001 many", "many"},
             {"editcat FOOD 1", "无法修改该猫咪参数"},
             {"editcat food 101", "猫咪数值非法"},
         }) {
        run(line);
        EXPECT_THAT(ConsoleLines().back(), testing::HasSubstr(answer));
    }
    // Seven commands are turned down, but five of them log an error.
    EXPECT_EQ(TakeErrors().size(), 5u);
    // 100 is the highest value accepted here and changes the cat without any request.
    run("editcat food 100");
    EXPECT_THAT(RequestNames(), testing::IsEmpty());

    // A server grants nothing unless it was told to.
    run("getitem 1001001 1000 please");
    EXPECT_EQ(RequestNames().Count(), 1);
    DismissTip(403);
}

TEST_F(DebugScreens, TheTestScreenKeepsTheNameAndFlipsItsCells) {
    using Event = TestPanel::PanelEventId;
    StartAtHome();
    Show(PanelId::Test);
    app->Type(PanelId::Test, "UserName", "小满");
    Tap(PanelId::Test, Event::Login);
    // Login stores the name, closing does not, so this text must be gone when the page reopens.
    app->Type(PanelId::Test, "UserName", "not stored");
    Tap(PanelId::Test, Event::Close);

    Show(PanelId::Test);
    // Cell 1 flips twice and ends where it began; cell 2 flips once.
    for (const int cell : {1, 2, 1}) Tap(PanelId::Test, Event::GridClicked, cell);
    const auto& model = Model<TestDataSet>(PanelId::Test);
    EXPECT_EQ(model.UserName(), "小满");
    EXPECT_EQ(model.ListTest1->Count(), 5);
    EXPECT_TRUE(!model.Grids[1].AnimState() && model.Grids[2].AnimState());

    EXPECT_TRUE(UIBindFunctionResolver::Resolve("TestInt"));
    EXPECT_FALSE(UIBindFunctionResolver::Resolve("testint"));
}

} // namespace
} // namespace Tamberlis::Panels
