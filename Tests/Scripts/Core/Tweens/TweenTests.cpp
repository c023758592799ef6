/*
 * Plays tweens declared in layouts and compares positions, scales and texts at chosen times. Each
 * layout test opens screen 1 with one node or label and moves time on with the finger's Wait, so
 * the waits add up within a test. Tweens start by themselves with autoPlay, through a bound Flag,
 * or by a direct call.
 */
#include "Platform/Tween/Sequence.h"
#include "Scripts/Core/Tweens/DOCatParticle.h"
#include "Scripts/Core/Tweens/TweenKinds.h"
#include "Tests/Scripts/Core/UI/FixtureScreens.h"
#include "Tests/Support/ConsoleLines.h"

namespace Tamberlis {
namespace {

struct Tweening : FixtureScreens {
    /// A node at (50, 0) that has these components.
    Transform& Place(const std::string& components) {
        auto& screen =
            Open(R"(<Node size="10 10" at="50 0"><UIReferenceComponent refName="Target"/>)" + components + "</Node>");
        return *screen.DataSet->Target;
    }
    // Waits first, then reads the node that the screen calls Target. Rounding hides small float
    // errors, so tests can compare whole numbers.
    float XAfter(double seconds) {
        finger.Wait(seconds);
        return std::round(Screen(1).DataSet->Target->AnchoredPosition().x);
    }
};

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    // Runs over the kinds numbered below Ease::Zero. Sampling just inside both ends catches a
    // curve that jumps at its first or last step.
    for (int kind = 0; kind < static_cast<int>(Ease::Zero); ++kind) {
        EXPECT_NEAR(Eased(static_cast<Ease>(kind), 1e-4f), 0, 0.02) << kind;
        EXPECT_NEAR(Eased(static_cast<Ease>(kind), 1 - 1e-4f), 1, 0.02) << kind;
    }
}

TEST_F(Tweening, ACompletedTweenPlaysBackAndIsBuiltAnewForwards) {
    Place(R"(<DORectMove endValue="100 0" isRelative="true" easeType="Linear"/><UIBindTween bindDataName="Flag"/>)");
    auto& flag = Screen(1).DataSet->Flag;
    EXPECT_EQ(XAfter(1), 50);
    // The move is relative: from 50 it passes 100 at half time and ends at 150. Clearing Flag
    // plays it back to 50.
    flag = true;
    EXPECT_EQ(XAfter(0.5), 100);
    EXPECT_EQ(XAfter(2), 150);
    flag = false;
    EXPECT_EQ(XAfter(2), 50);
    flag = true;
    EXPECT_EQ(XAfter(2), 150);
    // Flag is still true, so this event builds the move anew from where the node is now: 150 + 100
    // = 250. Afterwards no further frame may be due.
    Screen(1).DataSet->SendBindEvent("Flag");
    EXPECT_EQ(XAfter(2), 250);
    EXPECT_FALSE(FrameLoop::TimeToNextFrame());
}

TEST_F(Tweening, AMoveReturnsToWhereTheLayoutPutIt) {
    Place(R"(<UIBindTweenTOMoveX bindDataName="Flag" MoveX="75" Duration="1"/>)");
    EXPECT_EQ(XAfter(1), 50);
    Screen(1).DataSet->Flag = true;
    // MoveX is not the anchored x itself, as 75 ends at -300 here. Clearing Flag must restore the
    // 50 of the layout.
    EXPECT_EQ(XAfter(1), -300);
    Screen(1).DataSet->Flag = false;
    EXPECT_EQ(XAfter(1), 50);
}

TEST_F(Tweening, ASequencePlaysItsPartsInTimeAndOwnsThem) {
    Transform& node = Place(R"(<DORectMove endValue="0 0" isFrom="true" easeType="Linear" loops="2" loopType="Yoyo"/>
        <DOSequence autoPlay="true"><tweenBases tweenBase=":DORectMove" position="1"/></DOSequence>)");

    // The from value 0 already holds before the part starts at second 1. At second 2 the first
    // loop has brought the node to about 50, and the Yoyo loop takes it back to 0.
    EXPECT_EQ(XAfter(0.9), 0);
    EXPECT_NEAR(XAfter(1.1), 50, 2);
    // A part of a sequence can't be played alone: the call logs an error and the sequence goes on.
    node.GetComponent<DORectMove>()->Play();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Can not control a tween managed by a parent sequence"));
    EXPECT_EQ(XAfter(2), 0);
}

TEST_F(Tweening, ShakesAndPunchesEndWhereTheyBeganAndATweenEndsWithItsTarget) {
    Transform& node = Place(
        R"(<DORectShakePosition autoPlay="true" strength="40"/><DOTransformPunchScale autoPlay="true" endValue="1"/>)");
    EXPECT_NE(XAfter(0.1), 50);
    EXPECT_EQ(XAfter(1), 50);
    EXPECT_EQ(node.LocalScale().x, 1);

    // The target is destroyed before the second is over, so the tween must end without calling
    // OnComplete, even after a wait twice as long.
    Tweens::Scale(node, {}, 1)->OnComplete([] { FAIL(); });
    PanelManager::Destroy(1);
    finger.Wait(2);
}

TEST_F(Tweening, TextIsTypedWithItsTagsWhole) {
    Open(
        R"(<Label><DOText autoPlay="true" easeType="Linear" endValue="你&lt;color=red&gt;好呀&lt;/color&gt;！"/></Label>)");
    finger.Wait(0.5);
    // Four characters are visible, so half the time shows two. The colour tags take no typing time
    // and don't appear in halves.
    EXPECT_THAT(Texts(), testing::ElementsAre("你好"));
}

TEST_F(Tweening, AParticleThatHasFlownDoesNotAppearAgain) {
    // The string closes the node of Place and opens a second one, named Gauge, which the end tag
    // added by Place then closes.
    Transform& node = Place(R"(<DOCatParticle hungry="Gauge" MoveSpeed="0.1"/></Node><Node name="Gauge">)");
    auto& particle = *node.GetComponent<DOCatParticle>();
    for (int draw = 0; draw < 8; ++draw) particle.SetTweenBeginMove(DOCatParticle::MoveType::Food);
    particle.SetTweenMove(DOCatParticle::MoveType::Food);
    EXPECT_EQ(XAfter(3), 0);
    EXPECT_FALSE(node.Owner().ActiveSelf());
}

} // namespace
} // namespace Tamberlis
