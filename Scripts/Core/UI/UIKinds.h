#pragma once

#include <string>

#include "Platform/Base/Object.h"
#include "Platform/Scene/ComponentKinds.h"
#include "Scripts/Core/UI/PanelConfig.h"

namespace Tamberlis::inline UI {

/// Lets layouts name the platform's widgets and every component of the framework.
void RegisterUIKinds();

/// Lets a layout have the screen class T as its root element, and the panel manager find it by `T::Config`.
template <class T>
void RegisterPanel() {
    const std::string name = TypeName(typeid(T));
    ComponentKinds::Add<T>(name, ElementRole::Widget);
    ClassRegistry::Add<T>(ClassRegistry::ScriptsModule, "Tamberlis.Panels." + name,
                          {New<PanelConfigAttribute>(T::Config)});
}

template <class T>
void RegisterFragment() {
    const std::string name = TypeName(typeid(T));
    ComponentKinds::Add<T>(name, ElementRole::Widget);
    ClassRegistry::Add<T>(ClassRegistry::ScriptsModule, "Tamberlis.Fragments." + name);
}

} // namespace Tamberlis::inline UI
