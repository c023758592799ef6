/*
 * Checks three actors that live on their own screens: the bookkeeping cat, the lucky draw machine
 * and the shop cat's tail. The tests show the actor, watch its skeletons and compare the
 * animations started within a stretch of time. Orders given while an animation is still running
 * are expected to be ignored, and an actor that is hidden must let the loop rest.
 */
#include "Scripts/Actors/LuckyDrawSpine.h"
#include "Scripts/Actors/ShopCatTailSpine.h"
#include "Scripts/Config/ShopDecorationConfig.h"
#include "Tests/Scripts/Actors/ActorRun.h"

namespace Tamberlis {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using ScreenActors = ActorRun;

TEST_F(ScreenActors, TheBookkeepingCatGoesByItsHatAndItsCleanliness) {
    Pet().CleanValue = 60;
    stage->Show(R"(<Cat name="Cat" look="ginger_kitten"><BookKeepingCat/></Cat>)");
    Watch("Cat");
    EXPECT_THAT(PlayedWithin(60), testing::AllOf(Contains("look"), Each(AnyOf("idle", "look"))));
    Pet().Clothes->Add(static_cast<int>(ShopDecorationConfig::PartsTypoType::Head), 80010102);
    EXPECT_THAT(PlayedWithin(60), Contains("hat"));
    // 60 still counts as clean and 59.9 does not. The hat is still on, so scratching outranks it.
    Pet().CleanValue = 59.9f;
    EXPECT_THAT(PlayedWithin(10), testing::AllOf(Contains("scratch"), Each("scratch")));
}

TEST_F(ScreenActors, TheMachineTakesOnePullAtATimeWithOrWithoutACat) {
    stage->Show(R"(<Node name="Draw"><DrawMachine/><Cat name="Cat" look="ginger_kitten"><LuckyDrawCat/></Cat>
        <LuckyDrawSpine lottery="Reel" items="Prizes" coinAndTod="Cabinet" catFace="Face" ticketEffect="Ticket"/></Node>)");
    auto& machine = Stage::The<LuckyDrawSpine>("Draw");
    for (const char* name : {"Cabinet", "Cat", "Prizes"}) Watch(name);
    machine.CoinConsume(10);
    EXPECT_THAT(PlayedWithin(0.9), ElementsAre("10"));
    // The second animation starts between 0.9 and 1.1 seconds after the coins.
    EXPECT_THAT(PlayedWithin(0.2), ElementsAre("animation"));

    machine.SetCatSpine(Stage::The<SkeletonView>("Cat"));
    machine.CoinConsume(1);
    // Unordered, because the cabinet, the cat and the prizes play side by side into one list.
    EXPECT_THAT(PlayedWithin(3), testing::UnorderedElementsAre("stand", "1", "stand2", "stand3", "animation"));
    machine.PullTod().Forget();
    // The second pull comes while the first is running and adds nothing to the list. The third
    // one, three seconds later, is accepted again.
    machine.PullTod().Forget();
    EXPECT_THAT(PlayedWithin(3), ElementsAre("pull", "start", "", "stand"));
    machine.PullTod().Forget();
    EXPECT_THAT(PlayedWithin(0), Contains("pull"));
}

TEST_F(ScreenActors, TheTailFinishesAFlickBeforeItTakesAnother) {
    stage->Show("<CatTail/>");
    auto& tail = Stage::The<ShopCatTailSpine>("CatTail");
    Watch("CatTail");
    for (int round = 0; round < 2; ++round) {
        tail.SetLeft().Forget();
        FrameLoop::RunFor(0.2);
        // Comes 0.2 seconds into the left flick and is ignored. The second round shows that the
        // tail takes orders again once it has finished.
        tail.SetRight().Forget();
        EXPECT_THAT(PlayedWithin(2), ElementsAre("left", AnyOf("stand", "stand2")));
    }
    tail.Owner().SetActive(false);
    FrameLoop::RunFor(1);
    EXPECT_NE(FrameLoop::TimeToNextFrame(), 0);
    tail.Owner().SetActive(true);
    EXPECT_THAT(PlayedWithin(4), testing::SizeIs(2));
    tail.Owner().Destroy();
    // Nothing is compared here: the tail's waiting work has to survive the destruction of its
    // owner without touching it.
    FrameLoop::RunFor(1);
}

} // namespace
} // namespace Tamberlis
