#pragma once

#include <iterator>

#include "Platform/Base/Failure.h"

namespace Tamberlis::inline Extend {

class ListEx {
public:
    /// The position of the first item that matches, or -1.
    static int IndexOf(const auto& list, auto matches) {
        for (int index = 0; index < std::ssize(list); ++index) {
            if (matches(list[index])) return index;
        }
        return -1;
    }

    /// Cuts the list to the size, or fills it up with copies of the element.
    template <class Items>
    static void Resize(Items& list, int size, const Items::value_type& element = {}) {
        if (size < 0) throw ArgumentOutOfRange("size");
        list.resize(static_cast<size_t>(size), element);
    }
};

} // namespace Tamberlis::inline Extend
