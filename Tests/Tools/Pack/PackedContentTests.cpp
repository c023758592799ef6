/*
 * Packs sources of several kinds, loads them through the resource manager, and then changes the
 * scene to see what survives. A resource held by a reference must stay usable. One that nothing
 * holds must go, and so must the objects of the old scene.
 */
#include <gmock/gmock.h>

#include "Platform/Assets/TextAsset.h"
#include "Platform/Device/AppFiles.h"
#include "Platform/Device/AudioSource.h"
#include "Platform/Graphics/SpriteAtlas.h"
#include "Platform/Scene/Prefab.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Widgets/Widgets.h"
#include "Scripts/Core/FileSystem/ResourceMgr.h"
#include "Tests/Support/Finish.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Pack/Packer.h"

namespace Tamberlis {
namespace {

TEST(PackedContent, EachKindLoadsByPathAndOutlastsASceneSwitch) {
    const TempFolder content, build;
    content.Write("Atlases/Toys/ball.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><circle r="4"/></svg>)");
    content.Write("Sounds/ui/Ding.score", "track bell\nC6");
    content.Write("Texts/Func.txt", "猫");
    // The clip's path begins with a small `res`, unlike the loads below, and must still find the
    // sound made from the score.
    content.Write("Layouts/Ball.xml",
                  R"(<Node sprite="Toys/ball"><AudioSource clip="res/sounds/ui/Ding.wav"/></Node>)");
    content.Write("Scenes/Game.xml", R"(<Node name="Room"/>)");
    Pack::Packer(content.Path(), build / "files", 1).Run(Pack::ContentSteps());
    AppFiles::SetRoot(build / "files");
    RegisterWidgets();

    ResourceMgr& manager = ResourceMgr::Instance();
    Finish(manager.Initialize());
    EXPECT_EQ(Finish(manager.Load<TextAsset>("Res/Others/Func.txt")).Resource->Text(), "猫");
    EXPECT_NE(Finish(manager.Load<SpriteAtlas>("Res/SpriteAtlas/Toys.spriteatlas")).Resource, nullptr);
    const Ref<Prefab> ball = Finish(manager.Load<Prefab>("Res/Prefabs/UI/Ball.prefab")).Resource;
    // A handle does not keep its object alive; it turns false once the scene change has destroyed
    // it.
    const Handle<SceneObject> ofFirstScene = ball->Instantiate();

    std::vector<float> fractions;
    EXPECT_EQ(Finish(manager.LoadScene("Game", [&](float fraction) { fractions.push_back(fraction); })).SceneName,
              "Game");
    FrameLoop::Step();
    EXPECT_TRUE(Scene::Find("Room") && !ofFirstScene);
    EXPECT_THAT(fractions, testing::ElementsAre(0, 0, 0.7f, 0.7f, 1, 1));
    // The text was let go right after its check, whereas `ball` still holds the prefab and, with
    // it, the sound that plays below.
    EXPECT_EQ(Assets::Find<TextAsset>("Res/Others/Func.txt"), nullptr);
    EXPECT_TRUE(ball->Instantiate().GetComponent<AudioSource>()->IsPlaying());
}

} // namespace

} // namespace Tamberlis
