/*
 * Checks the life of scene objects and their components, and how layouts in XML turn into them.
 * Probe is a component that logs each hook it receives; a test adds it, changes the activity,
 * parent or existence of objects, and compares the log. FrameLoop::Step carries out what waits for
 * a frame, such as first starts, updates and delayed destruction. The layout tests go through
 * Stage::Show and look at the finished tree or at the error it throws.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>

#include "Platform/Scene/ComponentKinds.h"
#include "Platform/Scene/Fields.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tasks/FrameLoop.h"
#include "Platform/Widgets/Label.h"
#include "Tests/Support/ConsoleLines.h"
#include "Tests/Support/Stage.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Logs its hooks and can run a test's own code inside them. Its described fields cover a
// component, a list of nodes and a list of records, so a layout can fill them and a clone can
// carry them over.
struct Probe : Component {
    struct Link {
        Handle<SceneObject> To;
        void Describe(Fields& fields) { fields.Add("to", To); }
    };

    // The names given here are the ones a layout writes: label and others as attributes, link as a
    // child element.
    void Describe(Fields& fields) override { fields.Add("label", Caption).Add("others", Others).Add("link", Links); }
    void OnAwake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // Logs before it calls Then, so the hook is on record even when Then throws or destroys the
    // object.
    void Note(const std::string& hook) {
        Log->push_back(hook);
        if (Then) Then(hook);
    }
    using Component::SetUpdating;

    // Shared, so that a test can hold the log after the probe is gone. It is not among the
    // described fields, hence a clone starts with a log of its own.
    Ref<List<std::string>> Log = New<List<std::string>>();
    std::function<void(const std::string&)> Then;
    Handle<Label> Caption;
    List<Handle<SceneObject>> Others;
    List<Link> Links;
};

TEST(Scene, HooksFollowTheInheritedActiveState) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    const Handle<Probe> probe = SceneObject::Create("Child", &parent).AddComponent<Probe>();
    const auto log = probe->Log;
    probe->SetUpdating(true);
    FrameLoop::Step();
    // Under an inactive parent no hook runs, not even awake.
    EXPECT_TRUE(log->empty());

    parent.SetActive(true);
    FrameLoop::Step();
    probe->SetEnabled(false);
    FrameLoop::RunFor(0.1);
    // A disabled component asks for no frames, although it is still set to updating.
    EXPECT_EQ(FrameLoop::TimeToNextFrame(), std::nullopt);
    probe->SetEnabled(true);
    // Destroy only marks the tree. The next step still updates the probe, then disables and
    // destroys it, and only then does the handle turn empty.
    parent.Destroy();
    EXPECT_TRUE(probe);
    FrameLoop::Step();
    EXPECT_FALSE(probe);
    EXPECT_THAT(*log,
                ElementsAre("awake", "enable", "start", "update", "disable", "enable", "update", "disable", "destroy"));
}

TEST(Scene, AHookMayFailOrDestroyItsOwnTree) {
    SceneObject& root = SceneObject::Create("Root");
    root.SetActive(false);
    root.AddComponent<Probe>().Then = [](const std::string& hook) {
        if (hook == "awake") throw Failure("broken");
    };
    // Destroys the root from inside a hook, while the root is still waking its children. Then
    // answers each hook, so the call can come again from within the destruction.
    SceneObject::Create("First", &root).AddComponent<Probe>().Then = [&](const std::string&) { root.DestroyNow(); };
    const auto last = SceneObject::Create("Last", &root).AddComponent<Probe>().Log;
    root.SetActive(true);
    FrameLoop::Step();
    // Last never woke, yet it is told of its destruction.
    EXPECT_THAT(*last, ElementsAre("destroy"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_TRUE(Scene::Roots().empty());
}

TEST(Scene, UnloadingSparesWhatIsKept) {
    const Handle<SceneObject> kept = SceneObject::Create("Kept");
    const Handle<SceneObject> other = SceneObject::Create("Other");
    kept->KeepAcrossScenes();
    // Putting an object under its own child would close a circle, so it is refused.
    EXPECT_THROW(kept->SetParent(&SceneObject::Create("Child", kept.Get())), InvalidOperation);
    Scene::Unload();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(other);
}

TEST(Scene, ACopyTakesLiveValuesAndPointsInnerReferencesAtItself) {
    Stage stage;
    // A layout can use the element Probe only once its kind is registered.
    ComponentKinds::Add<Probe>("Probe");
    // In others, * stands for the children of the node, here the label alone.
    SceneObject& root = stage.Show(R"(<Node><Node name="Outside"/>
        <Node name="Item"><Probe label="Name" others="Outside *"><link to="Name"/></Probe><Label name="Name"/></Node></Node>)");
    // Set after loading, so a copy made from the XML instead of the live object would miss it.
    stage.The<Label>("Name").SetText("午饭");

    SceneObject& copy = stage.Node("Item").Clone(&root);
    const Probe& probe = *copy.GetComponent<Probe>();
    EXPECT_EQ(probe.Caption, copy.Child(0).GetComponent<Label>());
    EXPECT_EQ(probe.Caption->Text(), "午饭");
    // Outside lies beyond the copied subtree and stays the same node, while Name turns into the
    // copy's own child.
    EXPECT_THAT(probe.Others, ElementsAre(root.Find("Outside"), copy.Find("Name")));
    EXPECT_EQ(probe.Links[0].To, copy.Find("Name"));
    // No frame has run since the copy was made, so there is no start yet.
    EXPECT_THAT(*probe.Log, ElementsAre("awake", "enable"));
}

TEST(Scene, MistakesInALayoutNameFileAndLineAndLeaveNothingBehind) {
    Stage stage;
    // Pairs a faulty element with a part of its message. The last one is malformed XML, for which
    // only the position is checked.
    const std::pair<std::string, std::string> cases[] = {
        {"<Lable/>", "<Lable> is no node"},
        {"<Node sise='1'/>", "no attribute sise"},
        {"<ShowWhenEmpty lits='.'/>", "no attribute lits"},
        {"<Node size='wide'/>", "size=\"wide\""},
        {"<Node fill='mauve'/>", "palette"},
        {"<Label overflow='cut'/>", "one of ellipsis"},
        {"<Toggle whenOn='Nobody'/>", "no node named Nobody"},
        {"<Slider bar='.'/>", "no component"},
        {"<Image icon='nothing'/>", "no such asset"},
        {"<Image icon='Nowhere/back'/>", "no atlas"},
        {"<Node style='grand'/>", "no style named grand"},
        {"<TitleBar titel='x'/>", "no attribute titel"},
        {"<Label>text</Label>", "attribute"},
        {"<Node a=/>", ""},
    };
    for (const auto& [xml, message] : cases) {
        EXPECT_THAT(
            [&] { stage.Show("<Node>\n\n" + xml + "</Node>"); },
            ThrowsMessage<LayoutError>(testing::AllOf(testing::StartsWith("test.xml:3: "), HasSubstr(message))));
        // A layout that fails halfway must take away the nodes it had already made.
        EXPECT_TRUE(Scene::Roots().empty()) << xml;
    }
}

TEST(Scene, StylesPiecesAndRepeatsExpand) {
    Stage stage;
    // An empty close leaves the Close node out. The style big builds on title, from which the font
    // size comes, and the label's own size wins over the style's height: 70, not 50.
    stage.Show(R"(<Popup title="设置" close="" name="Root">
        <Style name="big" style="title" height="50"/><ShowWhenEmpty list="."/>
        <Label repeat="3" name="Line$i" text="第$n行" style="big" size="200 70"/></Popup>)");
    EXPECT_EQ(stage.The<Label>("Title").Text(), "设置");
    EXPECT_THROW(stage.Node("Close"), KeyNotFound);
    EXPECT_EQ(stage.Node("Root").Components().Count(), 3);
    // Only the three labels become children of Body; Style and ShowWhenEmpty add none there.
    EXPECT_EQ(stage.Node("Body").ChildCount(), 3);
    EXPECT_EQ(stage.The<Label>("Line2").Text(), "第3行");
    EXPECT_EQ(stage.The<Label>("Line2").FontSize(), 38);
    EXPECT_EQ(stage.RectOf("Line2").height, 70);
}

} // namespace

} // namespace Tamberlis
