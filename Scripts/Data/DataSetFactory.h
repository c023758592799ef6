#pragma once

#include <typeindex>

#include "Scripts/Core/UIBind/DataSet.h"

namespace Tamberlis::inline Data {

/// Makes the user's data sets. Each has one class, and its I-name is another name for that class.
class DataSetFactory {
public:
    /// A new, empty set; null for a type that is not one of the user's data sets.
    static Ref<IDataSet> Instantiate(std::type_index type);
    template <class T>
    static Ref<T> Instantiate() {
        return Instantiate(typeid(T)).TryAs<T>();
    }

    static bool IsRegistered(std::type_index type);
};

} // namespace Tamberlis::inline Data
