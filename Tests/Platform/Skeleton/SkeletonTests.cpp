/*
 * Plays animations of a small puppet written as text and checks poses, events and the pieces to
 * draw. Rig decodes the text, Tracks moves playbacks forward and lays them over a rest pose, and
 * Skeleton turns a pose into placed pictures. The Skeletons fixture holds one rig and its tracks
 * and collects every event in a list. Time adds up across the calls within a test, so the expected
 * values depend on all earlier advances. The last test runs a SkeletonView on a stage and counts
 * the frames it draws.
 */
#include <gmock/gmock.h>

#include <string>

#include "Platform/Skeleton/SkeletonView.h"
#include "Platform/Tasks/FrameLoop.h"
#include "Tests/Support/Stage.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Only the hand shows at first, since prop is hidden. Skins replace a slot's picture by naming the
// slot after a colon, and $glove takes its colour from the palette. The animation jab plays right
// as a layer on top of its own keys.
constexpr std::string_view Puppet = R"(
size 100 100
bone arm 50 50
bone hand 80 50 arm
slot hand
slot prop on arm hidden
palette red glove=#F00
picture hand 0 0 1 1 <rect fill="$glove"/>
picture hand.fist 0 0 1 1 fist
picture prop 0 0 1 1 prop
picture mitten:hand 0 0 1 1 mitten
picture claw:hand 0 0 1 1 claw
animation left 1
  arm x -10
  event begin 0
  event end 1
animation right 1
  arm x 30
  prop alpha 1
animation raised
  arm turn -90
animation jab 2
  with right 1 2
  arm y 0.5:8=
  hand show 0.5:fist 1.5:-
look small red
form _Z raised
)";

class Skeletons : public testing::Test {
protected:
    Skeletons() {
        // Makes a listener that writes its own word and the animation's name, such as "start
        // left". Cues are written with a leading "!" instead.
        const auto note = [this](const std::string& what) {
            return [this, what](const Playback& playback) { heard.push_back(what + playback.AnimationName()); };
        };
        tracks.Started.Add(note("start "));
        tracks.Interrupted.Add(note("interrupt "));
        tracks.Ended.Add(note("end "));
        tracks.Completed.Add(note("complete "));
        tracks.EventRaised.Add([this](const Playback&, const Cue& event) { heard.push_back("!" + event.Name); });
    }

    // Applies the tracks to a new rest pose each time, so offsets never pile up from call to call.
    // Passing 0 reads the present pose without moving time.
    Pose PoseAfter(float seconds) {
        tracks.Advance(seconds);
        Pose pose = rig->RestPose();
        tracks.Apply(pose);
        return pose;
    }
    // Empties the list as it returns it, so each expectation covers only what was heard since the
    // last one.
    List<std::string> TakeHeard() { return std::exchange(heard, {}); }

    // Stands before tracks, which is built from it.
    Ref<Rig> rig = Rig::Decode({.Content = Bytes(Puppet.begin(), Puppet.end())});
    Tracks tracks{rig};
    List<std::string> heard;
};

TEST_F(Skeletons, KeysLayersAndTracksAddUp) {
    tracks.Set(0, "jab", false);
    // The key puts y at 8 after 0.5 seconds, so half that time gives 4.
    EXPECT_FLOAT_EQ(PoseAfter(0.25).Bones[0].Y, 4);
    EXPECT_EQ(PoseAfter(0.25).Slots[0].Shown, "fist");
    // The time is now 0.25 + 0.25 + 0.625 = 1.125. The layer began at 1 and has reached half of
    // its 30.
    EXPECT_NEAR(PoseAfter(0.625).Bones[0].X, 15, 1e-3) << "the layer is half faded in";

    tracks.Set(2, "left", true);
    // Jab has ended but still holds 30, and left on track 2 adds -10. The hand has been back to
    // its plain picture since 1.5.
    const Pose end = PoseAfter(5);
    EXPECT_FLOAT_EQ(end.Bones[0].X, 20);
    EXPECT_FLOAT_EQ(end.Bones[0].Y, 0);
    EXPECT_EQ(end.Slots[0].Shown, "plain");

    tracks.Clear(2);
    EXPECT_FLOAT_EQ(PoseAfter(0).Bones[0].X, 30);
    EXPECT_FALSE(tracks.Advance(1)) << "a finished animation needs no more drawing";
}

TEST_F(Skeletons, AMixThatIsCutShortGoesOnWithoutAJump) {
    tracks.Mix = 1;
    tracks.Set(0, "left", true);
    tracks.Set(0, "right", true);
    // Halfway from -10 to 30.
    EXPECT_NEAR(PoseAfter(0.5).Bones[0].X, 10, 1e-3);
    // Starts a fade over two seconds while the first mix is still half done; the pose must not
    // change at that moment.
    tracks.SetEmpty(0, 2);
    EXPECT_NEAR(PoseAfter(0).Bones[0].X, 10, 1e-3);
    // The mix had brought prop to 0.5 when it was cut short and stays there. Half of the fade
    // leaves 0.25.
    EXPECT_NEAR(PoseAfter(1).Slots[1].Alpha, 0.25, 1e-3);
    EXPECT_EQ(PoseAfter(1).Bones[0].X, 0);
}

TEST_F(Skeletons, AQueuedAnimationWaitsForTheRoundAndItsDelay) {
    tracks.Mix = 0;
    const auto first = tracks.Set(0, "left", true);
    tracks.Advance(0.5);
    // Left ends its round at 1, and the delay of 0.75 puts the start of right at 1.75. The three
    // steps only reach 1.25, inside the second round.
    tracks.Queue(0, "right", false, 0.75);
    for (int step = 0; step < 3; ++step) tracks.Advance(0.25);
    EXPECT_THAT(TakeHeard(), ElementsAre("start left", "!begin", "!end", "complete left", "!begin"));

    tracks.TimeScale = 0;
    tracks.Advance(9);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    tracks.TimeScale = 2;
    // At double speed this covers 0.5 and arrives exactly at 1.75.
    tracks.Advance(0.25);
    EXPECT_THAT(TakeHeard(), ElementsAre("interrupt left", "end left", "start right"));
    EXPECT_TRUE(first->IsComplete());
    // Giving way to a queued animation is not the same as being replaced by Set.
    EXPECT_FALSE(first->IsReplaced());
}

TEST_F(Skeletons, ReplacingSettlesWhatPlayedAndWhatWasQueued) {
    const auto playing = tracks.Set(0, "left", false);
    const auto queued = tracks.Queue(0, "jab", false);
    // An unknown name throws before anything changes, so what was playing goes on.
    EXPECT_THROW(tracks.Set(0, "large/left", false), ArgumentError);
    EXPECT_TRUE(playing->Settled().IsPending());

    // Clears the tracks from inside an event that Advance is raising, which must not upset it.
    tracks.Completed.Add([this](const Playback&) { tracks.ClearAll(); });
    // Takes the place of both the playing and the queued animation, and both settle without being
    // complete.
    const auto next = tracks.Set(0, "right", false);
    tracks.Advance(3);
    for (const auto& playback : {playing, queued}) {
        EXPECT_TRUE(playback->IsReplaced() && !playback->IsComplete());
        EXPECT_FALSE(playback->Settled().IsPending());
    }
    EXPECT_TRUE(next->IsComplete());
    EXPECT_FALSE(tracks.Current(0));
}

TEST_F(Skeletons, PiecesFollowBonesFormsAndSkins) {
    Skeleton skeleton(rig, "small");
    // The suffix _Z brings in raised, which turns the arm by -90 degrees. With left the arm stands
    // at 40, 50, and the hand, 30 units to its right at rest, hangs below it at 40, 20.
    tracks.Set(0, "small_Z/left", false);
    const auto hand = [&] { return skeleton.Pieces(PoseAfter(0)).front(); };
    EXPECT_EQ(skeleton.Pieces(PoseAfter(0)).Count(), 1);
    EXPECT_LT((hand().Placement * Vector2{80, 50} - Vector2{40, 20}).Length(), 1e-3);
    EXPECT_THAT(rig->SpriteOf(*hand().Picture, skeleton.Palette())->Source(), testing::HasSubstr("\"#F00\""));

    // Mirrors about x 50, so the hand moves from 40 to 60.
    skeleton.ScaleX = -1;
    skeleton.Worn = New<Skin>();
    // Both skins replace the hand, and the one added last wins.
    for (const char* name : {"mitten", "claw"}) skeleton.Worn->AddSkin(*rig->FindSkin(name));
    EXPECT_LT((hand().Placement * Vector2{80, 50} - Vector2{60, 20}).Length(), 1e-3);
    EXPECT_EQ(hand().Picture->Markup, "claw");
}

TEST(SkeletonView, DrawsItsLookInEveryOtherFrameAndOnlyWhileItMoves) {
    Stage stage;
    stage.Show(R"(<SkeletonView name="Cat" anchor="bottom-left" size="200 400" skeleton="Res/Skeletons/Cat.skeleton"
                                look="tuxedo_adult" animation="idle" loop="false"/>)");
    Desktop::Offscreen screen(0.5);
    const Vector2 forehead{100, 255};
    EXPECT_EQ(screen.ColorAt(forehead), Color::FromRgb(0x625C70));

    const auto drawnOfTen = [&] {
        int drawn = 0;
        for (int frame = 0; frame < 10; ++frame, FrameLoop::Step()) drawn += screen.Draw();
        return drawn;
    };
    // Lets the first frames pass uncounted, so the next ten show the steady rhythm.
    drawnOfTen();
    EXPECT_EQ(drawnOfTen(), 5);
    // The animation does not loop and has ended by now. One more draw brings in its last pose,
    // after which no frame is due.
    FrameLoop::RunFor(5);
    screen.Draw();
    EXPECT_EQ(drawnOfTen(), 0);

    Stage::The<SkeletonView>("Cat").SetSkin("berry_head");
    // A new skin on a resting figure costs a single frame.
    EXPECT_EQ(drawnOfTen(), 1);
    EXPECT_EQ(screen.ColorAt(forehead + Vector2{7, 12}), Color::FromRgb(0xFF6B7A));
}

} // namespace
} // namespace Tamberlis
