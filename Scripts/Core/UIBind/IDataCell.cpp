/*
 * Starts and ends a cell's deliveries by handing it, as a shared reference, to its data set and
 * taking it back.
 */
#include "Scripts/Core/UIBind/IDataCell.h"

#include "Scripts/Core/UIBind/DataSet.h"

namespace Tamberlis::inline UIBind {

IDataCell<>::IDataCell(UIBind::DataSet& dataSet, std::string key, Object param)
    : DataSet(dataSet), Key(std::move(key)), Param(std::move(param)) {}

void IDataCell<>::Bind(bool invokeCallback) {
    DataSet->BindCell(Share(*this), invokeCallback);
}

void IDataCell<>::Unbind() {
    // An empty handle leaves nothing to undo.
    if (DataSet) DataSet->UnbindCell(*this);
}

} // namespace Tamberlis::inline UIBind
