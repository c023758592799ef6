#pragma once

#include <string>

#include "Scripts/Core/UIBind/UIBindFunctionResolver.h"

namespace Tamberlis::Panels {

/// The app's functions that a layout's UIBindData may name.
class UIBindFunctions {
public:
    /// Makes them known to the bindings; once, before the first scene.
    static void AddToResolvers();

    /// Shows the form of a bind function, and does nothing.
    static void TestInt(UIDataCell<int, Transform>&) {}

private:
    static Ref<BindMethod> UiBindFunctionResolverOnResolvers(const std::string& name);
};

} // namespace Tamberlis::Panels
