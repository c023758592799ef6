/*
 * Puts two cats in a scrollable room and checks what the shown one plays, where it stands and
 * which events and web calls it causes. Tests give orders to CatManager or straight to the cat's
 * CatSpine, let the frame loop run, and then read the list of started animations that ActorRun
 * fills. Reading with PlayedWithin, TakeEvents or TakeNames also empties the list, so consecutive
 * checks cover consecutive stretches of time. Many orders arrive while an earlier sequence is
 * still running, as the cat must then drop the rest of the old one.
 */
#include <algorithm>
#include <cmath>

#include "Platform/Device/AudioOutput.h"
#include "Scripts/Actors/CatManager.h"
#include "Tests/Scripts/Actors/ActorRun.h"

namespace Tamberlis {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint32_t Ginger = 700101;
constexpr uint32_t Tuxedo = 700102;
constexpr uint32_t Milk = 1002001;
constexpr uint32_t DislikedCarrot = 1004001;

// Counts the sounds that are started and returns no voice, so callers go on with a null voice.
struct SoundCounter : AudioOutput {
    std::unique_ptr<AudioVoice> Start(const AudioClip&, float, bool, float) override {
        ++Count;
        return nullptr;
    }
    int Count = 0;
};

// Fixture with Ginger as the current cat, Tuxedo as the other one, and the room scrolled to its
// middle.
class HomeCat : public ActorRun {
protected:
    void SetUp() override {
        ActorRun::SetUp();
        stage->Show(R"(<Node name="Home"><CatManager SpineLayer="Layer" BtnCatClick="Touch"/>
            <ScrollView name="9001" scroll="horizontal"><Node anchor="left" size="1350 100"/></ScrollView>
            <Node name="Layer" size="750 0">
              <HomeCat name="Ginger" look="ginger_kitten"/><HomeCat name="Tuxedo" look="tuxedo_kitten"/>
              <Node name="Touch" size="300 300"/>
            </Node></Node>)");
        Watch("Ginger");
        Manager().AddCatSpine(Ginger, Cat());
        Manager().AddCatSpine(Tuxedo, Stage::The<CatSpine>("Tuxedo"));
        Manager().AddScrollRect(Room());
        Room().SetHorizontalNormalizedPosition(0.5);
        Manager().ChangeCat(Ginger);
        // Throws away the animations and events of the set-up, so that a test sees just what
        // follows.
        PlayedWithin(0.1);
        TakeEvents();
    }

    static CatManager& Manager() { return Stage::The<CatManager>("Home"); }
    static CatSpine& Cat() { return Stage::The<CatSpine>("Ginger"); }
    static ScrollView& Room() { return Stage::The<ScrollView>("9001"); }
    // 375 is half of the layer's width of 750, so 0 means the middle of the screen.
    static float XOf(std::string_view name) { return Stage::Node(name).GetTransform().Position().x - 375; }

    // Steps until the animation has started and gives up with a failure after 36'000 frames. The
    // closing PlayedWithin(0) empties the list, so the next read begins behind that animation.
    void RunUntil(const std::string& animation) {
        for (int frame = 0; frame < 36'000 && !played.Contains(animation); ++frame) FrameLoop::Step();
        ASSERT_THAT(PlayedWithin(0), testing::Contains(animation));
    }
};

TEST_F(HomeCat, LeftAloneItIdlesWalksWithinTheRoomAndSleeps) {
    float farthest = 0;
    for (int second = 0; second < 600; ++second) {
        // RunFor instead of PlayedWithin, because the list has to keep all 600 seconds for the
        // checks below.
        FrameLoop::RunFor(1);
        farthest = std::max(farthest, std::abs(XOf("Ginger")));
        ASSERT_NEAR(XOf("Touch"), XOf("Ginger"), 0.01);
    }
    EXPECT_NEAR(farthest, 600, 30);
    EXPECT_THAT(played, testing::IsSupersetOf({"idle", "look", "groom", "yawn", "walk", "sleep_in"}));
    const auto sleep = std::ranges::find(played, "sleep_in");
    // The range covers the two entries right behind the first sleep_in.
    EXPECT_THAT(List<std::string>(sleep + 1, sleep + 3), ElementsAre("sleep", "sleep_out"));
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(HomeCat, WithoutLimitsItAsksForThemInsteadOfWalking) {
    Cat().SetXLimitation({});
    EXPECT_THAT(PlayedWithin(40), testing::Not(testing::Contains("walk")));
    EXPECT_THAT(TakeEvents(), testing::Contains("3001"));
}

// Interrupts a sleep, a walk away and a meal in turn. An exact list of animations proves that the
// interrupted sequence adds no further step of its own.
TEST_F(HomeCat, ASequenceThatWasReplacedNeverPlaysItsNextStep) {
    RunUntil("sleep_in");
    Manager().TouchCat();
    Manager().TouchCat();
    Manager().CatNear();
    // The sleep, two touches and the call to come near compete here. Neither sleep nor sleep_out
    // may appear, and two touches leave a single reaction.
    EXPECT_THAT(PlayedWithin(20), ElementsAre(AnyOf("nuzzle", "wave"), "come", "wait"));

    Manager().CatGoAway();
    // The cat is called back after 0.3 seconds, so whatever would have followed go must stay out
    // of the list.
    FrameLoop::RunFor(0.3);
    Manager().CatNear();
    EXPECT_THAT(PlayedWithin(5), ElementsAre("go", "come", "wait"));
    EXPECT_TRUE(Cat().IsNotItemWidgetIdleFalse());

    Cat().UseCatItem(Milk).Forget();
    FrameLoop::RunFor(3);
    Cat().UseCatItem(DislikedCarrot).Forget();
    EXPECT_THAT(PlayedWithin(3), ElementsAre("eat_normal", "eat_dislike"));
    // The milk was started six seconds ago and the carrot three. The end of the first meal must
    // neither clear this state nor send the cat back to waiting, so come and wait follow once,
    // after the second meal.
    EXPECT_TRUE(Manager().IsUsingItem());
    EXPECT_THAT(PlayedWithin(5), ElementsAre("come", "wait"));
}

TEST_F(HomeCat, ItKeepsItsPlaceOnScreenWhenItsLayerRejoinsTheRoom) {
    Room().SetHorizontalNormalizedPosition(0);
    FrameLoop::Step();
    // At scroll position 0 the room's middle lies (1350 - 750) / 2 = 300 to the right of the
    // screen's middle, and the layer moves with the room.
    EXPECT_EQ(XOf("Layer"), 300);
    Manager().CatNear();
    FrameLoop::RunFor(2);
    EXPECT_EQ(XOf("Layer"), 0);

    // Keeps the cat from roaming, so that a change of its position could come from the layer
    // alone.
    Cat().StopIdle = true;
    Manager().CatGoAway();
    for (int frame = 0; frame < 120; ++frame) {
        FrameLoop::Step();
        // The layer goes from 0 back to 300 while the cat stays at 0 on the screen, so its place
        // within the layer has to shift by -300 to match. This is checked in each frame because a
        // jump of one frame would be visible.
        ASSERT_EQ(XOf("Ginger"), 0);
    }
    EXPECT_EQ(XOf("Layer"), 300);
    EXPECT_EQ(XOf("Touch"), 0);
}

TEST_F(HomeCat, HiddenOnItsWayBackItLetsTheLoopSleepAndRoamsWhenShown) {
    Manager().CatNear();
    Manager().CatGoAway();
    Manager().SetCatDisable();
    // Choosing the current cat again must not bring it back while the cats are disabled.
    Manager().ChangeCat(Ginger);
    FrameLoop::RunFor(1);
    EXPECT_FALSE(Cat().Owner().ActiveSelf());
    // Zero would mean that the hidden cat still asks for a frame at once.
    EXPECT_NE(FrameLoop::TimeToNextFrame(), 0);

    Manager().SetCatEnable();
    EXPECT_FALSE(Cat().IsNotItemWidgetIdleFalse());
    Manager().ChangeCat(Tuxedo);
    EXPECT_FALSE(Cat().Owner().ActiveSelf());
    EXPECT_TRUE(Stage::Node("Tuxedo").ActiveSelf());
}

TEST_F(HomeCat, AnItemBringsParticlesAtTheKeyframesAndThenAPull) {
    const auto sounds = New<SoundCounter>();
    AudioOutput::Use(sounds);
    Cat().StopIdle = true;
    // The carrot is also the cat's wish, which outranks its dislike, so eat_special is played
    // instead of eat_dislike.
    Pet().FavoriteItem = std::to_string(DislikedCarrot);
    Manager().UseCatItem(DislikedCarrot).Forget();
    EXPECT_THAT(PlayedWithin(1), ElementsAre("eat_special"));
    EXPECT_THAT(TakeEvents(), IsEmpty());
    FrameLoop::RunFor(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("3200"));
    // Two seconds have passed so far. Event 3201 comes by second 4, and the pull must wait until
    // after that.
    FrameLoop::RunFor(2);
    EXPECT_THAT(TakeEvents(), ElementsAre("3201"));
    EXPECT_THAT(web->TakeNames(), IsEmpty());
    FrameLoop::RunFor(2);
    EXPECT_THAT(web->TakeNames(), ElementsAre("pullCats"));
    // Sets the counter back to 0 as it reads it, so the second meal is counted on its own.
    EXPECT_EQ(std::exchange(sounds->Count, 0), 3);

    Pet().FavoriteItem = "";
    Manager().UseCatItem(DislikedCarrot).Forget();
    EXPECT_THAT(PlayedWithin(5), ElementsAre("eat_dislike"));
    EXPECT_EQ(sounds->Count, 1) << "only its grumble";
}

TEST_F(HomeCat, AReactionWithoutKeyframesStillEndsInAPull) {
    // Changes the loaded table in place, so that the normal reaction to milk uses another entry.
    // Both events and a single pull are expected all the same.
    const_cast<ShopItemsConfig&>(ShopItemsConfig::At(Milk)).Normal_Spine = 101;
    Pet().FavoriteItem = "";
    Manager().UseCatItem(Milk).Forget();
    FrameLoop::RunFor(5);
    EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"3200", "3201"}));
    EXPECT_THAT(web->TakeNames(), ElementsAre("pullCats"));
}

TEST_F(HomeCat, ClothesToggleBySlotAndAnUnknownSkinChangesNothing) {
    // The last piece is given twice, so the second call meets a piece that is already on.
    for (const uint32_t piece : {80010102, 80010104, 80020102, 80030103, 80030103}) Manager().ResetCatClothes(piece);
    EXPECT_THAT(CatSpine::ResortClothesInfo(), ElementsAre("berry_head", "sailor_body", "wound_plaster"));

    const Skeleton& skeleton = Stage::The<SkeletonView>("Ginger").GetSkeleton();
    const Ref<Skin> worn = skeleton.Worn;
    Cat().AddAndSetSkin({"duck_head", ""});
    // The call is refused as a whole: the cat keeps the very same skin object, without the
    // duck_head, and one error is logged.
    EXPECT_EQ(skeleton.Worn, worn);
    EXPECT_EQ(TakeErrors().size(), 1);

    for (const auto& [id, wearer] : {std::pair{80040102u, Pet().ObjectId()}, {80040103u, "another"}}) {
        const auto item = DataSetFactory::Instantiate<IInventoryDataSet>();
        item->Id = id;
        item->CatObjId = wearer;
        (*DataSetManager::MyInventory()->InventoryInfo)[std::to_string(id)] =
            New<List<Ref<IInventoryDataSet>>>(1, item);
    }
    // Without an argument the clothes are rebuilt from the inventory. The item worn by another cat
    // is passed over, and the berry_head and sailor_body from before are gone.
    Manager().ResetCatClothes();
    EXPECT_THAT(CatSpine::ResortClothesInfo(), ElementsAre("duck_head", "wound_plaster"));
}

} // namespace
} // namespace Tamberlis
