#pragma once

#include <algorithm>
#include <ranges>
#include <type_traits>

#include "Platform/Base/List.h"
#include "Platform/Base/Ref.h"

namespace Tamberlis::inline Extend {

/// An array that several owners may hold, and that is therefore never changed; it may be none.
template <class T>
using FrozenArray = Ref<const List<T>>;

class ArrayEx {
public:
    template <std::ranges::range Array>
    static bool Contains(const Array& array, const std::ranges::range_value_t<Array>& value) {
        return std::find(std::begin(array), std::end(array), value) != std::end(array);
    }

    template <class T>
    static bool Contains(const FrozenArray<T>& array, const std::type_identity_t<T>& value) {
        if (!array) throw ArgumentNull("array");
        return array->Contains(value);
    }

    /// A new array with the value at its end.
    template <class T>
    static FrozenArray<T> Add(const FrozenArray<T>& array, std::type_identity_t<T> value) {
        auto longer = array ? New<List<T>>(*array) : New<List<T>>();
        longer->push_back(std::move(value));
        return longer;
    }

    /// A new array without the first such value; none if that was the last; the same array if it has no such value.
    template <class T>
    static FrozenArray<T> Remove(const FrozenArray<T>& array, const std::type_identity_t<T>& value) {
        if (!array || !array->Contains(value)) return array;
        auto shorter = New<List<T>>(*array);
        shorter->Remove(value);
        return shorter->empty() ? nullptr : shorter;
    }
};

} // namespace Tamberlis::inline Extend
