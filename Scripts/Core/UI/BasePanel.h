#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Platform/Base/OrderedMap.h"
#include "Platform/Scene/Listeners.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Core/Tasks/CancelableTask.h"
#include "Scripts/Core/UI/PanelHandler.h"
#include "Scripts/Core/UIBind/BindScope.h"
#include "Scripts/Core/UIBind/UIBindRoot.h"

namespace Tamberlis::inline UI {

/// What every screen and fragment holds while it is loaded: its bindings, its handlers of panel events and of app
/// events, and its restartable tasks. Unloading, or the end of its scene object, releases them all.
class BasePanel : public Component, public virtual IFragment, public IPanelEventInvoker {
public:
    /// Swallows every touch on the panel for as long as it lives.
    class BlockInputScope {
    public:
        explicit BlockInputScope(SceneObject& blocker) : blockInput(blocker) {}
        BlockInputScope(const BlockInputScope&) = delete;
        ~BlockInputScope() { Dispose(); }
        void Dispose();

    private:
        Handle<SceneObject> blockInput;
    };

    void Load() final;
    /// Does nothing unless it is loaded.
    void Unload() final;
    Ref<UIDataSet> GetDataSet() const override { return BindRoot->DataSet; }
    /// Filters see the event first; an id without a handler is dropped.
    void InvokePanelEvent(const PanelEvent& event) override;

    /// Makes a new view model and binds the layout to it.
    virtual Ref<UIBindRoot> InitBindRoot() = 0;
    /// The handler of each id that the layout's controls send.
    virtual PanelEventCollection PanelEvents() { return {}; }

    /// A second handler for an id is logged and ignored.
    void AddPanelEventListener(PanelEventKey id, PanelEventFunc handler);
    void RemovePanelEventListener(PanelEventKey id) { panelEventListener.Remove(id.Value); }
    void AddPanelEventFilter(PanelEventFilterFunc filter) { panelEventFilters.push_back(std::move(filter)); }
    void RemovePanelEventFilter(const PanelEventFilterFunc& filter) { panelEventFilters.Remove(filter); }
    /// Takes the next event of that id away from its handler. Unloading cancels the wait.
    Task<PanelEvent> OnPanelEvent(PanelEventKey id, CancellationToken token = {});

    /// Hears an app event until it unloads, also while it is closed. A second handler for an id is logged and ignored.
    void AddEventListener(EventKey id, PanelHandler<Object> handler);
    /// For a method that takes the parameter by its type.
    template <class Screen, class Result, class TParam>
    void AddEventListener(EventKey id, Result (Screen::*method)(TParam)) {
        AddEventListener(id, static_cast<Screen&>(*this), method);
    }
    template <class Part, class Declaring, class Result, class... TParam>
    void AddEventListener(EventKey id, Part& part, Result (Declaring::*method)(TParam...)) {
        AddEventListener(id, [&part, method]([[maybe_unused]] const Object& param) {
            static_cast<void>((part.*method)(param.As<std::remove_cvref_t<TParam>>()...));
        });
    }
    void RemoveEventListener(EventKey id);

    /// A restartable task that is cancelled when the panel unloads. The caller keeps it.
    template <class... Args>
    Ref<CancelableTask<Args...>> NewTask(CancelableTask<Args...>::Function function) {
        const auto task = New<CancelableTask<Args...>>(std::move(function));
        panelTasks.push_back(task);
        return task;
    }
    template <class Screen, class... Args>
    Ref<CancelableTask<Args...>> NewTask(Task<> (Screen::*method)(CancellationToken, Args...)) {
        return NewTask<Args...>({static_cast<Screen*>(this), method});
    }

    [[nodiscard]] BlockInputScope BlockInput() { return BlockInputScope(AddBlockInput()); }
    SceneObject& AddBlockInput();

    Ref<UIBindRoot> BindRoot;
    /// Raised first when it unloads.
    Listeners<> OnUnloadEvent;
    /// Tells of every panel event before the filters do, for those who only watch.
    Listeners<const PanelEvent&> PanelEventArrived;

protected:
    /// An override calls its base's first.
    virtual void OnLoad();
    virtual void OnUnload();
    /// The place for AddEventListener.
    virtual void RegisterEvents() {}

    void OnDestroy() override { Unload(); }

private:
    OrderedMap<std::uint32_t, PanelEventFunc> panelEventListener;
    List<PanelEventFilterFunc> panelEventFilters;
    OrderedMap<int, Ref<IEventListenerHandle>> eventsListener;
    List<std::weak_ptr<ICancelableTask>> panelTasks;
    CancellationSource untilUnload;
    bool loaded = false;
};

/// A panel or fragment with its view model by type.
template <class Base, class T>
class WithDataSet : public Base {
public:
    Ref<UIBindRoot> InitBindRoot() override {
        DataSet = New<T>();
        return New<UIBindRoot>(this->Owner(), DataSet, *this);
    }

    /// Made at load, and kept from one showing to the next.
    Ref<T> DataSet;
};

} // namespace Tamberlis::inline UI
