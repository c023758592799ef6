/*
 * Packs a tiny content folder with the real steps and checks the result from both sides. The
 * fixture writes two pictures, a piece and a screen that uses the piece twice, and Run packs them
 * into a second folder. One test loads the packed screen as the app would; the other adds one
 * broken source at a time and reads the error.
 */
#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <string>

#include "Platform/Device/AppFiles.h"
#include "Platform/Scene/Prefab.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Widgets.h"
#include "Scripts/Core/FileSystem/ResourceMgr.h"
#include "Tests/Support/Finish.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Pack/Packer.h"
#include "Tools/Pack/Steps.h"

namespace Tamberlis {
namespace {

struct LayoutPacking : testing::Test {
    LayoutPacking() {
        Content.Write("Atlases/Food/Meals.toml", "noodles = '🍜'");
        Content.Write("Atlases/Food/More/fish.svg", "<svg viewBox='0 0 120 80'/>");
        // `$of` takes the value given at the use, so `of='fish'` asks for `Food/fish`, although
        // that file lies in the subfolder More.
        Content.Write("Layouts/Pieces/Dish.xml", "<Piece of=''><Image icon='Food/$of'/></Piece>");
        Content.Write("Layouts/Screens/Menu.xml", "<Row><Dish of='noodles'/><Dish of='fish'/></Row>");
    }

    void Run() const { Pack::Packer(Content.Path(), Files.Path(), 1).Run(Pack::ContentSteps()); }

    TempFolder Content;
    TempFolder Files;
};

TEST_F(LayoutPacking, APrefabBringsTheAtlasThatItsPiecesUse) {
    Run();
    AppFiles::SetRoot(Files.Path());
    RegisterWidgets();
    Finish(ResourceMgr::Instance().Initialize());
    const auto menu = Finish(ResourceMgr::Instance().Load<Prefab>("Res/Prefabs/UI/Menu.prefab")).Resource;
    // A prefab that is still held stays usable after a change of scene.
    ResourceMgr::Instance().ClearCache();
    // Frames pass here so that an atlas released too early would be gone before the pictures are
    // checked.
    FrameLoop::RunFor(0.1);

    const auto images = menu->Instantiate().GetComponentsInChildren<Image>();
    EXPECT_EQ(images[0]->GetSprite()->Source(), "🍜");
    EXPECT_EQ(images[1]->GetSprite()->Size(), (Vector2{120, 80}));
}

TEST_F(LayoutPacking, MistakesStopThePackerAtTheirLine) {
    const std::array<std::string, 3> cases[] = {
        {"Atlases/Food/Twice.toml", "\nfish = '🐟'", "Twice.toml:2: fish is already"},
        {"Atlases/Food/cut.svg", "<svg viewBox='0 0 1 1'>\n<g>\n</svg>", "cut.svg:3"},
        {"Atlases/Food/bare.svg", "<svg/>", "viewBox"},
        {"Styles/Loop.xml", "<Styles><Style name='Row' style='Row'/></Styles>", "Menu.xml:1: a style builds on itself"},
        {"Layouts/Pieces/Row.xml", "<Piece><Row/></Piece>", "Menu.xml:1: a piece or style includes itself"},
    };
    for (const auto& [file, text, message] : cases) {
        Content.Write(file, text);
        EXPECT_THAT([this] { Run(); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)));
        // Otherwise the next case could fail on this mistake.
        std::filesystem::remove(Content / file);
    }
}

} // namespace

} // namespace Tamberlis
