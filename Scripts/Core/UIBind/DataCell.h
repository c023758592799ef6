#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Scripts/Core/UIBind/DataSet.h"

namespace Tamberlis::inline UIBind {

/// A cell that hands each value, as a T, to a function. DataCell<> takes any value.
template <class T = Object>
class DataCell : public IDataCell<T> {
public:
    using Function = std::function<void(DataCell&, const T&)>;

    DataCell(UIBind::DataSet& dataSet, std::string key, Function func, Object param = {})
        : IDataCell<T>(dataSet, std::move(key), std::move(param)), Func(std::move(func)) {}

    void InvokeTyped(const T& value) override { Func(*this, value); }

    const Function Func;
};

/// A cell that copies each value into a member of another data set.
class BridgeDataCell : public IDataCell<> {
public:
    BridgeDataCell(UIBind::DataSet& dataSet, std::string key, UIBind::DataSet& dataSetDst, std::string keyDst,
                   Object param = {})
        : IDataCell<>(dataSet, std::move(key), std::move(param)), DataSetDst(dataSetDst), KeyDst(std::move(keyDst)) {}

    void Invoke(const Object& value) override {
        if (DataSetDst) DataSetDst->Set(KeyDst, value);
    }

    const Handle<UIBind::DataSet> DataSetDst;
    const std::string KeyDst;
};

} // namespace Tamberlis::inline UIBind
