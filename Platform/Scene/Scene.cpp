/*
 * Keeps the root objects and puts off work on them to fixed points of a frame. Waiting components,
 * doomed objects and layout changes are only noted in State; the hooks then start components at
 * Update and LateUpdate, and destroy at the end of the frame. Destroyed objects stay in Buried
 * until EndFrame frees them, so a plain reference to one must not be kept beyond that.
 */
#include "Platform/Scene/Scene.h"

#include <utility>

#include "Platform/Base/RunState.h"
#include "Platform/Layout/Layout.h"
#include "Platform/Tasks/FrameLoop.h"

namespace Tamberlis {
namespace {

/// A fitter may resize what was laid out before it, which takes another pass.
constexpr int MostLayoutPasses = 4;

// An inactive object is skipped with all below it, so every ancestor of a match is active too.
Handle<SceneObject> FindAmong(const List<std::unique_ptr<SceneObject>>& objects, std::string_view name) {
    for (const auto& object : objects) {
        if (!object->ActiveSelf()) continue;
        if (object->Name() == name) return object.get();
        if (auto found = FindAmong(object->Children(), name)) return found;
    }
    return nullptr;
}

// DestroyNow takes roots out of the list, and its hooks may change the list further, so callers
// walk over handles instead.
List<Handle<SceneObject>> RootHandles() {
    List<Handle<SceneObject>> handles;
    for (const auto& root : Scene::Roots()) handles.push_back(root.get());
    return handles;
}

} // namespace

struct Scene::State {
    State() {
        FrameLoop::AddHook(FramePhase::Update, RunStarts);
        FrameLoop::AddHook(FramePhase::LateUpdate, RunStarts);
        FrameLoop::AddHook(FramePhase::EndOfFrame, EndFrame);
    }

    List<std::unique_ptr<SceneObject>> Roots;
    List<Handle<Component>> Starting;
    List<Handle<SceneObject>> Doomed;
    /// Destroyed, but kept in memory for the code that is still running in them.
    List<std::unique_ptr<SceneObject>> Buried;
    std::uint64_t Revision = 0;
    bool LayoutChanged = false;
};

Handle<SceneObject> Scene::Find(std::string_view name) {
    return FindAmong(Roots(), name);
}

void Scene::Unload() {
    for (const auto& root : RootHandles()) {
        if (root && !root->kept) root->DestroyNow();
    }
}

void Scene::Clear() {
    for (const auto& root : RootHandles()) {
        if (root) root->DestroyNow();
    }
    EndFrame();
}

std::uint64_t Scene::Revision() {
    return RunState<State>().Revision;
}

void Scene::MarkChanged() {
    ++RunState<State>().Revision;
}

void Scene::MarkLayoutChanged() {
    RunState<State>().LayoutChanged = true;
    MarkChanged();
}

void Scene::UpdateLayout() {
    // The flag is cleared before each pass, so a change made during the pass brings on another. If
    // it is set again in the fourth, it stays set for the next call.
    for (int pass = 0; pass < MostLayoutPasses && std::exchange(RunState<State>().LayoutChanged, false); ++pass) {
        for (const auto& root : Roots()) {
            if (root->ActiveSelf()) Layout::RebuildNow(*root);
        }
    }
}

List<std::unique_ptr<SceneObject>>& Scene::MutableRoots() {
    return RunState<State>().Roots;
}

void Scene::QueueStart(Component& component) {
    auto& starting = RunState<State>().Starting;
    if (starting.empty()) FrameLoop::RequestFrame();
    starting.push_back(component);
}

void Scene::QueueDestroy(SceneObject& object) {
    RunState<State>().Doomed.push_back(object);
    FrameLoop::RequestFrame();
}

void Scene::Bury(std::unique_ptr<SceneObject> object) {
    RunState<State>().Buried.push_back(std::move(object));
}

void Scene::RunStarts() {
    // A Start may queue more components. They land in the emptied list and get their own round,
    // after a fresh layout.
    for (auto& starting = RunState<State>().Starting; !starting.empty();) {
        UpdateLayout();
        for (const auto& component : std::exchange(starting, {})) {
            if (component) component->Start();
        }
    }
}

void Scene::EndFrame() {
    State& state = RunState<State>();
    // OnDestroy may doom further objects; the loop destroys these in the same frame.
    while (!state.Doomed.empty()) {
        for (const auto& object : std::exchange(state.Doomed, {})) {
            if (object) object->DestroyNow();
        }
    }
    std::exchange(state.Buried, {}).clear();
    UpdateLayout();
}

} // namespace Tamberlis
