/*
 * Runs the loaded life of a panel: Load binds the view model and hooks up the handlers, and Unload
 * undoes this through one cancellation source, the recorded tasks and the recorded listeners. A
 * panel event passes the watchers, then the filters, then the handler of its id. OnPanelEvent
 * builds on the filters to let a coroutine wait for one event.
 */
#include "Scripts/Core/UI/BasePanel.h"

#include <limits>

#include "Platform/Base/Format.h"
#include "Platform/Scene/Transform.h"
#include "Platform/Tasks/FrameLoop.h"
#include "Scripts/Core/Utils/LogUtils.h"

namespace Tamberlis::inline UI {

void BasePanel::BlockInputScope::Dispose() {
    // Emptying the handle first makes a second Dispose, such as the destructor's after an explicit
    // one, do nothing.
    if (const auto blocker = std::exchange(blockInput, nullptr)) blocker->Destroy();
}

void BasePanel::Load() {
    if (BindRoot) BindRoot->Dispose();
    // A cancelled source stays cancelled, so a load after an unload needs a new one. Loading again
    // while loaded keeps the source, and with it the waits tied to it.
    if (!std::exchange(loaded, true)) untilUnload = {};
    OnLoad();
}

void BasePanel::Unload() {
    // OnDestroy calls this too, so after an explicit Unload the cleared flag keeps OnUnload from
    // running twice.
    if (!std::exchange(loaded, false)) return;
    untilUnload.Cancel();
    OnUnload();
}

void BasePanel::OnLoad() {
    BindRoot = InitBindRoot();
    for (auto& [id, handler] : PanelEvents()) AddPanelEventListener(id, std::move(handler));
    RegisterEvents();
}

void BasePanel::OnUnload() {
    OnUnloadEvent.Invoke();
    // Walks a copy, as cancelling may run code that calls NewTask and so grows panelTasks. The
    // pointers are weak: a task its caller has dropped no longer locks and is passed over.
    for (const auto& recorded : List(panelTasks)) {
        if (const auto task = recorded.lock()) task->Cancel();
    }
    for (const int id : eventsListener.Keys()) RemoveEventListener(id);
    if (BindRoot) BindRoot->Dispose();
}

void BasePanel::InvokePanelEvent(const PanelEvent& event) {
    PanelEventArrived.Invoke(event);
    // A copy, since a filter may add or remove filters while it runs.
    for (const PanelEventFilterFunc& filter : List(panelEventFilters)) {
        if (filter(event)) return;
    }
    // A copy, as the handler may remove itself.
    if (const auto* handler = panelEventListener.Find(event.EventId)) PanelEventFunc{*handler}(*this, event);
}

void BasePanel::AddPanelEventListener(PanelEventKey id, PanelEventFunc handler) {
    if (panelEventListener.Contains(id.Value))
        return LogUtils::Error(Format("重复添加LocalEventListener:{0}", id.Value));
    panelEventListener.Add(id.Value, std::move(handler));
}

Task<PanelEvent> BasePanel::OnPanelEvent(PanelEventKey id, CancellationToken token) {
    const TaskSource<PanelEvent> source;
    const auto over = CancellationSource::LinkedTo({token, untilUnload.Token()});
    const PanelEventFilterFunc filter = [id, source, over](const PanelEvent& event) {
        // Once over is cancelled the filter lets events pass, so of two events with this id the
        // first is taken and the second goes on to the handler.
        if (event.EventId != id.Value || over.IsCancellationRequested()) return false;
        over.Cancel();
        source.SetResult(event);
        return true;
    };
    const auto end = [panel = Handle(this), source, filter] {
        if (panel) panel->RemovePanelEventFilter(filter);
        source.SetCanceled();
    };
    AddPanelEventFilter(filter);
    // If the caller's token is already cancelled, or the panel has been unloaded, the wait ends at
    // once. Otherwise the infinite timer never runs out, and end is left to the cancelling of
    // over.
    if (over.IsCancellationRequested())
        end();
    else
        FrameLoop::AddTimer(std::numeric_limits<double>::infinity(), TimeKind::Real, over.Token(), end);
    return source.GetTask();
}

void BasePanel::AddEventListener(EventKey id, PanelHandler<Object> handler) {
    if (eventsListener.Contains(id.Value)) return LogUtils::Error(Format("重复添加EventListener:{0}", id.Value));
    const auto deliver = [panel = Handle(this), handler](const Object& param) {
        if (panel) handler(*panel, param);
    };
    eventsListener.Add(id.Value, EventManager::AddListener(id, deliver));
}

void BasePanel::RemoveEventListener(EventKey id) {
    // Read before Remove, which drops the entry. For an unknown id Remove returns false and
    // EventManager is not called.
    const auto handle = eventsListener.ValueOr(id.Value);
    if (eventsListener.Remove(id.Value)) EventManager::RemoveListener(handle);
}

SceneObject& BasePanel::AddBlockInput() {
    SceneObject& blocker = SceneObject::Create("[BlockInput]", &Owner());
    blocker.SetTouch(Touch::Always);
    blocker.GetTransform().SetRule({.Floats = true});
    blocker.GetTransform().SetAnchors({0, 0}, {1, 1});
    blocker.GetTransform().SetSizeDelta(GetTransform().SizeDelta());
    return blocker;
}

} // namespace Tamberlis::inline UI
