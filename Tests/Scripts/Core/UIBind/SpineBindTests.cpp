/*
 * Checks the path from a bound data set to a skeleton and back: writing a member of the screen's
 * data set changes the animation or skin, and the track's events return through the screen's Then
 * callback. The events are gathered as text so that their exact order can be compared.
 */
#include "Scripts/Core/FileSystem/ResourceMgr.h"
#include "Scripts/Core/UIBind/Events/UIEventSpineTrack.h"
#include "Tests/Scripts/Core/UI/FixtureScreens.h"
#include "Tests/Support/Finish.h"
#include "Tests/Support/Stage.h"

namespace Tamberlis {
namespace {

/// Loads the cat while the packed content is still in reach.
struct CatInMemory {
    Stage Content;
    Ref<Rig> Cat = Finish(ResourceMgr::Instance().Load<Rig>(Rig::PathOf("Cat"))).Resource;
};

// Base classes are built from left to right, so the cat is loaded before the screens' fixture
// exists.
class SpineBinds : CatInMemory, public FixtureScreens {};

TEST_F(SpineBinds, MembersDriveASkeletonWhoseTracksReportBack) {
    auto& screen = Open(R"(<SkeletonView name="Cat" skeleton="Res/Skeletons/Cat.skeleton">
        <UIBindSpineAnimation bindDataName="Motion" trackIndex="1"/><UIBindSpineSkin bindDataName="Text"/>
        <UIEventSpineTrack startId="1" eventId="2" endId="3" completeId="4" interruptId="5"/></SkeletonView>
        <SkeletonView><UIBindSpineAnimation bindDataName="Motion"/></SkeletonView>)");
    List<std::string> told;
    screen.Then = [&](const PanelEvent& event) {
        const auto& [name, track, cue] = *event.Param.As<Ref<SpineEvent>>();
        told.push_back(fmt::format("{} {} {}{}", event.EventId, track, name, cue ? " " + cue->Name : ""));
    };
    screen.DataSet->Motion = New<SpineAnimation>(SpineAnimation{"idle", true});
    screen.DataSet->Motion = New<SpineAnimation>(SpineAnimation{"wave", false});
    FrameLoop::RunFor(5);
    screen.DataSet->Motion = New<SpineAnimation>();
    // Wave interrupts idle before it starts itself, and idle's end is told only after that start.
    // Setting the empty animation last ends wave.
    EXPECT_THAT(told, testing::ElementsAre("1 1 idle", "5 1 idle", "1 1 wave", "3 1 idle", "2 1 wave meow", "4 1 wave",
                                           "3 1 wave"));

    const Skeleton& skeleton = Stage::The<SkeletonView>("Cat").GetSkeleton();
    screen.DataSet->Text = "duck_head";
    EXPECT_EQ(skeleton.Worn->Name(), "duck_head");
    screen.DataSet->Text = "";
    EXPECT_FALSE(skeleton.Worn);
}

} // namespace
} // namespace Tamberlis
