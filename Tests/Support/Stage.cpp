/*
 * Turns layout text into live scene objects and plays a pointer on them. Show expands the XML,
 * loads what it names and instantiates it. The other methods then look objects up by name in the
 * scene's shared roots, so they depend on an earlier Show.
 */
#include "Tests/Support/Stage.h"

#include <string>

#include "Platform/Scene/Prefab.h"
#include "Platform/Scene/Scene.h"
#include "Scripts/Core/FileSystem/ResourceMgr.h"
#include "Scripts/Core/UI/UIKinds.h"
#include "Tests/Support/Finish.h"
#include "Tools/Pack/Layouts/LayoutExpander.h"
#include "Tools/Pack/Layouts/LayoutSteps.h"

namespace Tamberlis {

Stage::Stage() {
    RegisterUIKinds();
    Finish(ResourceMgr::Instance().Initialize());
}

SceneObject& Stage::Show(std::string_view xml) {
    Pack::Job job(KIBO_SOURCE_DIR "/Content", "", "", "");
    const LayoutElement layout = Pack::LayoutExpander(job).Expand(LayoutElement::Parse(xml, "test.xml"));
    // Each load is finished first, so the objects find their resources when they are instantiated.
    for (const std::string& path : Pack::ResourcesOf(layout, job)) Finish(ResourceMgr::Instance().Load<Asset>(path));
    SceneObject& root = Prefab(layout).Instantiate();
    FrameLoop::Step();
    return root;
}

SceneObject& Stage::Node(std::string_view name) {
    for (const auto& root : Scene::Roots()) {
        for (Transform* transform : root->GetComponentsInChildren<Transform>(true)) {
            if (transform->Owner().Name() == name) return transform->Owner();
        }
    }
    throw KeyNotFound(std::string(name));
}

Rect Stage::RectOf(std::string_view name) {
    // Settles pending changes, so that the rectangle is current even between frames.
    Scene::UpdateLayout();
    return Node(name).GetTransform().WorldRect();
}

void Stage::Tap(std::string_view name) {
    Pointer::Press(RectOf(name).Center());
    FrameLoop::Step();
    Pointer::Release();
    FrameLoop::Step();
}

void Stage::Drag(std::string_view name, Vector2 way, bool rest) {
    const Vector2 start = RectOf(name).Center();
    Pointer::Press(start);
    for (int step = 1; step <= 10; ++step) {
        // Counts from the start, so a way of 100 gives 10, 20 and so on to exactly 100.
        Pointer::Move(start + way * step / 10);
        FrameLoop::Step();
    }
    // Resting lets the drag's speed die away before the release.
    if (rest) FrameLoop::RunFor(0.5);
    Pointer::Release();
}

} // namespace Tamberlis
