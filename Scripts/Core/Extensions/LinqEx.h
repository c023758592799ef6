#pragma once

#include <map>
#include <set>
#include <unordered_set>

namespace Tamberlis::inline Extend {

/// Copies of a sequence in other containers.
class LinqEx {
public:
    static auto ToHashSet(const auto& sequence) { return std::unordered_set(sequence.begin(), sequence.end()); }
    static auto ToSortedSet(const auto& sequence) { return std::set(sequence.begin(), sequence.end()); }
    static auto ToSortedDictionary(const auto& map) { return std::map(map.begin(), map.end()); }
};

} // namespace Tamberlis::inline Extend
