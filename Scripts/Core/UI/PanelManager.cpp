/*
 * Keeps one table of screens per run and moves each screen through it: registered by class,
 * loading under a request number, cached once placed, then shown, closed or destroyed. ShowAsync
 * goes through Load, which wraps failures, to Open, which picks between a cached screen, a load
 * under way and a new Create. Loading suspends, and handlers such as OnClose may call back in, so
 * the code looks at the table again after such points.
 */
#include "Scripts/Core/UI/PanelManager.h"

#include <exception>
#include <map>

#include "Platform/Base/Console.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/RunState.h"
#include "Platform/Scene/Prefab.h"
#include "Scripts/Core/FileSystem/ResourceMgr.h"
#include "Scripts/Core/Reflection/ReflectionManager.h"
#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Core/UI/UIManager.h"
#include "Scripts/Core/Utils/LogUtils.h"

namespace Tamberlis::inline UI {
namespace {

struct Registered {
    std::string ClassName;
    PanelConfig Config;
};

// The nested_exception base captures the exception being handled, so this must be constructed
// inside a catch block, as Load does.
struct PanelFailure : Failure, std::nested_exception {
    explicit PanelFailure(int id) : Failure(Format("{0} UI 错误", id)) {}
};

OrderedMap<int, Registered> FindScreens() {
    OrderedMap<int, Registered> screens;
    const auto classes = ReflectionManager::GetTypes<PanelConfigAttribute>();
    if (!classes) return screens;
    for (const ClassInfo* type : *classes) {
        const PanelConfig config = type->OwnAttributes<PanelConfigAttribute>().front()->PanelConfig;
        // Two classes with PanelId 7, say, make the building of the state throw, rather than one
        // hiding the other.
        if (screens.Contains(config.PanelId)) throw Failure(Format("已经存在同个PanelId: {0}", config.PanelId));
        screens.Add(config.PanelId, {type->Name, config});
    }
    return screens;
}

struct Screens {
    const OrderedMap<int, Registered> panelConfigs = FindScreens();
    // An entry may outlast its panel; the handle then tests false, which Destroy allows for.
    OrderedMap<int, Handle<Panel<>>> panelCache;
    /// The number of the request that each loading screen is waiting to serve.
    OrderedMap<int, int> panelLoading;
    int requests = 0;
    /// The closed screens, oldest first.
    List<int> dynamicPanelIds;
    // Holds the task and not its result, so a second call made during a load awaits that same
    // load.
    std::map<std::string, Task<ResBundle<Prefab>>> fragmentCache;
    Listeners<int, const Object&> showDropped;
};

Screens& State() {
    return RunState<Screens>();
}

/// Ends the request's turn, and tells whether it still had it.
bool EndLoading(int id, int request) {
    // If request 1 is closed and the screen is asked for again as request 2, the late end of
    // request 1 finds 2 here and leaves it alone.
    return State().panelLoading.ValueOr(id) == request && State().panelLoading.Remove(id);
}

} // namespace

Task<> PanelManager::Load(PanelKey id, bool showWhenDone, Object param) {
    try {
        co_await Open(id.Value, showWhenDone, std::move(param));
    } catch (const OperationCanceled&) {
        // Passed on unwrapped, so that a caller can tell cancellation from failure.
        throw;
    } catch (const std::exception&) {
        throw PanelFailure(id.Value);
    }
}

Task<> PanelManager::Open(int id, bool showWhenDone, Object param) {
    if (showWhenDone && (IsShown(id) || IsLoading(id))) ShowDropped().Invoke(id, param);
    if (const auto panel = Find(id)) {
        // Taken off the list before it is shown, so that closing other screens cannot destroy it.
        // A load without showing takes it off as well.
        State().dynamicPanelIds.Remove(id);
        if (showWhenDone) panel->Reveal(param);
    } else if (IsLoading(id)) {
        Console::Warn(Format("Panel {0} is already loading.", id));
    } else {
        const int request = State().panelLoading.Add(id, ++State().requests);
        const Task<> creation = Create(id, request, showWhenDone, std::move(param));
        // Clears the entry when Create fails or returns early. After a full load the turn has
        // already ended and this does nothing.
        creation.OnEnd([id, request] { EndLoading(id, request); });
        co_await creation;
    }
}

Task<> PanelManager::Create(int id, int request, bool showWhenDone, Object param) {
    const std::string path = Format(PATH, State().panelConfigs.At(id).ClassName);
    const auto layout = co_await ResourceMgr::Instance().Load<Prefab>(path);
    // The screen may have been closed, or closed and requested anew, during the await; only the
    // request still on record may place a panel.
    if (!layout.Resource || State().panelLoading.ValueOr(id) != request) co_return;

    Panel<>& panel = Place(id, *layout.Resource);
    try {
        panel.Load();
    } catch (const std::exception&) {
        // Place has already cached the panel, so a failed load must take it out again or Find
        // would return it half loaded.
        Destroy(id);
        throw;
    }
    // EndLoading stands first so that the turn ends even when nothing is to be shown. If it
    // returns false, as after a ClearanceAllUI during the load, panel is not touched.
    if (EndLoading(id, request) && showWhenDone) panel.Reveal(param);
}

Panel<>& PanelManager::Place(int id, Prefab& layout) {
    const PanelConfig config = State().panelConfigs.At(id).Config;
    // Inactive, so that nothing wakes before it is bound.
    layout.SetActive(false);
    SceneObject& copy = layout.Instantiate(&UIManager::GetPanelRoot(config.PanelType));
    Panel<>& panel = *copy.GetComponent<Panel<>>();
    panel.config = config;
    // Cached before Create calls Load, so that Find already knows the screen while its OnLoad
    // runs.
    State().panelCache[id] = panel;
    return panel;
}

void PanelManager::Close(PanelKey id) {
    const auto panel = Find(id);
    if (!panel) return void(State().panelLoading.Remove(id.Value));

    panel->Hide();
    // Its OnClose may have shown it again, or destroyed it.
    if (Find(id) != panel || panel->IsShow() || panel->config.PanelLifespan != PanelLifespan::Dynamic) return;
    List<int>& closed = State().dynamicPanelIds;
    // Closing a closed screen again does not move it back in the queue.
    if (!closed.Contains(id.Value)) closed.push_back(id.Value);
    // The eleventh closed screen makes the count 11, above the limit of 10, so the oldest goes and
    // ten remain.
    if (closed.Count() > DYNAMIC_LIMIT) Destroy(closed.front());
}

void PanelManager::Destroy(PanelKey id) {
    const auto panel = Find(id);
    State().dynamicPanelIds.Remove(id.Value);
    // The entry goes before Hide runs OnClose, so a Close or Destroy called from there finds no
    // panel and does not come round again.
    if (!State().panelCache.Remove(id.Value) || !panel) return;
    // Hidden before it is unloaded, so OnClose still has its bindings.
    panel->Hide();
    panel->Unload();
    UIManager::RemovePanel(panel->Owner());
}

void PanelManager::ClearanceAllUI() {
    for (const int id : State().panelCache.Keys()) Destroy(id);
    // Cleared last, which also calls off loads begun by the OnClose handlers that ran above.
    State().panelLoading.clear();
}

Task<Handle<BasePanel>> PanelManager::LoadFragment(std::string name) {
    auto& cache = State().fragmentCache;
    if (!cache.contains(name)) cache.emplace(name, ResourceMgr::Instance().Load<Prefab>(Format(FRAGMENT_PATH, name)));
    const auto layout = co_await cache.at(name);
    if (!layout.Resource) {
        LogUtils::Error("Fragment " + name + " 加载失败");
        co_return nullptr;
    }
    const auto fragment = layout.Resource->Instantiate().GetComponent<BasePanel>();
    // The copy is not entered in panelCache, so Destroy and ClearanceAllUI do not reach it and
    // ending it is up to the caller.
    fragment->Load();
    co_return fragment;
}

bool PanelManager::IsShown(PanelKey id) {
    return Find(id) && Find(id)->IsShow();
}

bool PanelManager::IsLoading(PanelKey id) {
    return State().panelLoading.Contains(id.Value);
}

Handle<Panel<>> PanelManager::Find(PanelKey id) {
    return State().panelCache.ValueOr(id.Value);
}

Listeners<int, const Object&>& PanelManager::ShowDropped() {
    return State().showDropped;
}

} // namespace Tamberlis::inline UI
