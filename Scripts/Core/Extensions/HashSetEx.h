#pragma once

namespace Tamberlis::inline Extend {

class HashSetEx {
public:
    /// Adds each element in the collection's own way: a set passes over duplicates, a list appends them.
    static void AddRange(auto& self, const auto& elements) {
        for (const auto& element : elements) self.insert(self.end(), element);
    }
};

} // namespace Tamberlis::inline Extend
