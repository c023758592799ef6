/*
 * Answers questions about host types and reads elements from host arrays.
 */
#include "Scripts/Expressions/Host/HostType.h"

#include <algorithm>

#include "Scripts/Expressions/Host/HostTypes.h"

namespace Tamberlis::Expressions {

bool HostType::ContainsGenericParameters() const {
    return IsGenericParameter || std::ranges::any_of(GenericArguments, &HostType::ContainsGenericParameters);
}

// Searches the base type and the interfaces recursively; a missing source fits nothing, not even
// Object.
bool HostType::IsAssignableFrom(Type source) const {
    if (!source) return false;
    if (source == this || this == HostTypes::Of<Object>()) return true;
    const auto fits = [this](Type inherited) { return IsAssignableFrom(inherited); };
    return fits(source->Base) || std::ranges::any_of(source->Interfaces, fits);
}

HostArray::HostArray(Type elementType, List<Object> items, List<int> lengths)
    : HostValue(HostTypes::ArrayOf(elementType, std::max(1, lengths.Count()))),
      Items(std::move(items)),
      Lengths(lengths.empty() ? List<int>{Items.Count()} : lengths) {}

// Needs one index per dimension.
const Object& HostArray::At(const List<int>& indexes) const {
    int offset = 0;
    for (int dimension = 0; dimension < Lengths.Count(); ++dimension) {
        if (indexes[dimension] < 0 || indexes[dimension] >= Lengths[dimension]) throw IndexOutOfRange();
        // The last dimension varies fastest: with lengths 2 and 3, the indexes 1 and 2 give 1 * 3
        // + 2 = 5.
        offset = offset * Lengths[dimension] + indexes[dimension];
    }
    return Items[offset];
}

} // namespace Tamberlis::Expressions
