/*
 * Owns the cells of one bound tree from the walk that creates them until disposal. Construction
 * walks the scene object, cells come in through AddCell, which keeps and binds them, and
 * DestroyCell or Dispose unbinds them.
 */
#include "Scripts/Core/UIBind/UIBindRoot.h"

#include "Scripts/Core/UIBind/BindScope.h"
#include "Scripts/Core/UIBind/DataSetNames.h"

namespace Tamberlis::inline UIBind {

UIBindRoot::UIBindRoot(Tamberlis::SceneObject& sceneObject, Ref<UIDataSet> dataSet, IPanelEventInvoker& invoker)
    : SceneObject(sceneObject), DataSet(std::move(dataSet)), PanelEventInvoker(invoker) {
    BindScope::OnRoot(*this).Walk(sceneObject);
}

Ref<IDataCell<>> UIBindRoot::AddCell(Ref<IDataCell<>> cell) {
    // Kept first, so that a cell whose first delivery fails is released with the others.
    cells.push_back(cell);
    cell->Bind(true);
    return cell;
}

void UIBindRoot::DestroyCell(const Ref<IDataCell<>>& cell) {
    if (cells.Remove(cell)) cell->Unbind();
}

void UIBindRoot::Dispose() {
    IsDisposed = true;
    // The list is emptied before any Unbind runs, so a DestroyCell call made during the loop
    // cannot disturb it, and the destructor's second Dispose finds no cells.
    for (const auto& cell : std::exchange(cells, {})) cell->Unbind();
    SceneObject = nullptr;
}

void UIBindRoot::SendPanelEvent(std::uint32_t eventId, Ref<IUIBindArrayData> array, int arrayIndex, Object param) {
    PanelEventInvoker.InvokePanelEvent({eventId, std::move(array), arrayIndex, std::move(param)});
}

Expressions::Interpreter& UIBindRoot::Interpreter() {
    // Created on first use, so a root that never asks for one does not build it.
    if (!interpreter) interpreter = NewInterpreter();
    return *interpreter;
}

Ref<Expressions::Interpreter> UIBindRoot::NewInterpreter() const {
    return New<Expressions::Interpreter>(InterpreterOver(*DataSet));
}

} // namespace Tamberlis::inline UIBind
