/*
 * Describes the layout fields of reference nodes and works out what they hold and of which type.
 * The view model receives the result through the base class's Init.
 */
#include "Scripts/Core/UIBind/UIReference.h"

#include <algorithm>
#include <set>

namespace Tamberlis::inline UIBind {

void UIReferenceComponent::Describe(Fields& fields) {
    BaseUIReference::Describe(fields);
    fields.Add("component", component);
}

void UIReferenceComponent::Init(const BindScope& scope) {
    // The search must come before the base Init, which reads component through GetRefObject. A
    // component named by the layout is kept; otherwise the first that fits wins.
    if (const ReferenceBase* reference = scope.DataSet->FindReference(refName); reference && !component) {
        const auto fits = [&](const auto& candidate) { return reference->Takes(Handle(candidate.get())); };
        const auto found = std::ranges::find_if(Owner().Components(), fits);
        if (found != Owner().Components().end()) component = found->get();
    }
    BaseUIReference::Init(scope);
}

std::type_index UIReferenceComponent::BindDataType() const {
    // Needs a component that is set. Applying typeid to the dereferenced object gives its runtime
    // class, not Component.
    const Component& held = *component;
    return typeid(held);
}

// Types must match exactly, and a shared base is not looked for: A, none, A gives A, while A, B or
// an empty list gives the general type.
std::type_index CommonType(const List<Object>& items, std::type_index general) {
    std::set<std::type_index> types;
    for (const Object& item : items) {
        if (item.HasValue()) types.insert(item.Type());
    }
    return types.size() == 1 ? *types.begin() : general;
}

void UIReferenceComponents::Describe(Fields& fields) {
    BaseUIReference::Describe(fields);
    fields.Add("components", components);
}

void UIReferenceAssets::Describe(Fields& fields) {
    BaseUIReference::Describe(fields);
    fields.Add("assets", assets);
}

} // namespace Tamberlis::inline UIBind
