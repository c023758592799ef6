/*
 * Fills a view model's references by name, using a linear search over the list that they join when
 * constructed.
 */
#include "Scripts/Core/UIBind/UIDataSet.h"

#include <algorithm>

namespace Tamberlis::inline UIBind {

void UIDataSet::SetRef(std::string_view key, const Object& value) {
    if (ReferenceBase* reference = FindReference(key))
        reference->Fill(value);
    else if (!references.empty())
        throw KeyNotFound(std::string(key));
}

// If two references share a name, the one constructed first is found.
ReferenceBase* UIDataSet::FindReference(std::string_view key) const {
    const auto found = std::ranges::find(references, key, &ReferenceBase::RefName);
    return found == references.end() ? nullptr : *found;
}

} // namespace Tamberlis::inline UIBind
