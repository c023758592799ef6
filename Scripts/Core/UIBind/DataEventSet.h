#pragma once

#include <string>
#include <utility>

#include "Platform/Base/List.h"
#include "Scripts/Core/UIBind/DataCell.h"
#include "Scripts/Core/UIBind/Member.h"

namespace Tamberlis::inline UIBind {

/// Bindings made by code and released together. Each handler runs at once with the member's present value.
class DataEventSet {
public:
    DataEventSet() = default;
    DataEventSet(const DataEventSet&) = delete;
    ~DataEventSet() { Dispose(); }

    Ref<IDataCell<>> BindHandler(Ref<IDataCell<>> cell);

    template <class T = Object>
    Ref<IDataCell<>> BindHandler(DataSet& dataSet, std::string key, DataCell<T>::Function handler, Object param = {}) {
        return BindHandler(New<DataCell<T>>(dataSet, std::move(key), std::move(handler), std::move(param)));
    }

    /// Names the member by a selector, such as &LoadingDataSet::ActiveSignin.
    template <class Set, class Declaring, std::derived_from<MemberBase> Selected>
    Ref<IDataCell<>> BindHandler(Set& dataSet, Selected Declaring::* selector,
                                 DataCell<typename Selected::HeldType>::Function handler, Object param = {}) {
        return BindHandler<typename Selected::HeldType>(dataSet, std::string((dataSet.*selector).Name()),
                                                        std::move(handler), std::move(param));
    }

    Ref<IDataCell<>> BindBridge(DataSet& dataSet, std::string keySrc, DataSet& dataSetDst, std::string keyDst,
                                Object param = {});

    /// Does nothing for a cell that this set did not bind.
    void UnbindHandler(const Ref<IDataCell<>>& cell);
    /// Releases every binding; the set can be used again.
    void Dispose();

private:
    List<Ref<IDataCell<>>> cells;
};

} // namespace Tamberlis::inline UIBind
