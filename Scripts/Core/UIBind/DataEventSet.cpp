/*
 * Keeps the cells it has bound in one list, so that they can be unbound singly or all together.
 */
#include "Scripts/Core/UIBind/DataEventSet.h"

namespace Tamberlis::inline UIBind {

Ref<IDataCell<>> DataEventSet::BindHandler(Ref<IDataCell<>> cell) {
    // Bound before it is stored, so a cell whose Bind throws is not kept.
    cell->Bind(true);
    cells.push_back(cell);
    return cell;
}

Ref<IDataCell<>> DataEventSet::BindBridge(DataSet& dataSet, std::string keySrc, DataSet& dataSetDst, std::string keyDst,
                                          Object param) {
    return BindHandler(
        New<BridgeDataCell>(dataSet, std::move(keySrc), dataSetDst, std::move(keyDst), std::move(param)));
}

void DataEventSet::UnbindHandler(const Ref<IDataCell<>>& cell) {
    if (cells.Remove(cell)) cell->Unbind();
}

void DataEventSet::Dispose() {
    // The list is emptied before the first Unbind, so a repeated Dispose releases nothing twice.
    for (const auto& cell : std::exchange(cells, {})) cell->Unbind();
}

} // namespace Tamberlis::inline UIBind
