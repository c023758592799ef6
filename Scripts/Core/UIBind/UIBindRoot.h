#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Scripts/Core/UIBind/PanelEvent.h"
#include "Scripts/Core/UIBind/UIDataCell.h"

namespace Tamberlis::Expressions {
class Interpreter;
}

namespace Tamberlis::inline UIBind {

/// The bindings of one loaded screen or fragment, and the way from its widgets back to it.
class UIBindRoot : public Tracked {
public:
    /// Binds the whole tree; every widget has its first value when this returns.
    UIBindRoot(Tamberlis::SceneObject& sceneObject, Ref<UIDataSet> dataSet, IPanelEventInvoker& invoker);
    ~UIBindRoot() override { Dispose(); }

    /// Binds the cell, which receives the present value at once, and keeps it.
    Ref<IDataCell<>> AddCell(Ref<IDataCell<>> cell);

    template <class V = Object, class TComponent = Transform>
    Ref<IDataCell<>> CreateCell(Tamberlis::SceneObject& sceneObject, UIDataCell<V, TComponent>::Function func,
                                UIBind::DataSet& dataSet, std::string bindDataName, Object param = {}) {
        return AddCell(New<UIDataCell<V, TComponent>>(dataSet, std::move(bindDataName), std::move(func), sceneObject,
                                                      std::move(param)));
    }

    /// Does nothing for a cell that it does not hold.
    void DestroyCell(const Ref<IDataCell<>>& cell);
    /// Unbinds every cell. Panel events still get through.
    void Dispose();

    void SendPanelEvent(std::uint32_t eventId, Ref<IUIBindArrayData> array, int arrayIndex, Object param = {});

    /// An interpreter over the view model: the same one at every call, or a new one.
    Expressions::Interpreter& Interpreter();
    Ref<Expressions::Interpreter> NewInterpreter() const;

    Handle<Tamberlis::SceneObject> SceneObject;
    const Ref<UIDataSet> DataSet;
    IPanelEventInvoker& PanelEventInvoker;
    bool IsDisposed = false;

private:
    List<Ref<IDataCell<>>> cells;
    Ref<Expressions::Interpreter> interpreter;
};

} // namespace Tamberlis::inline UIBind
