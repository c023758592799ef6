/*
 * Registers a lookup that finds bind functions by name; a name that is not in its table gives
 * null.
 */
#include "Scripts/Panels/Shared/UIBindFunctions.h"

#include <map>

namespace Tamberlis::Panels {

void UIBindFunctions::AddToResolvers() {
    UIBindFunctionResolver::AddResolver(&UiBindFunctionResolverOnResolvers);
}

Ref<BindMethod> UIBindFunctions::UiBindFunctionResolverOnResolvers(const std::string& name) {
    // Built at the first lookup and kept; another function needs its entry here.
    static const std::map<std::string, Ref<BindMethod>> allBindFunctions{
        {"TestInt", New<BindMethod>(&TestInt)},
    };
    const auto found = allBindFunctions.find(name);
    return found == allBindFunctions.end() ? nullptr : found->second;
}

} // namespace Tamberlis::Panels
