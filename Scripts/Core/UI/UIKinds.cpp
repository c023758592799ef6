/*
 * Gathers the registration of widgets, bindings and tweens into one call and adds UIRoot and two
 * type names; screens and fragments are registered one class at a time, through the templates in
 * the header.
 */
#include "Scripts/Core/UI/UIKinds.h"

#include "Platform/Scene/Transform.h"
#include "Platform/Widgets/Widgets.h"
#include "Scripts/Core/Tweens/TweenKinds.h"
#include "Scripts/Core/UI/UIManager.h"
#include "Scripts/Core/UIBind/BindKinds.h"
#include "Scripts/Core/Widgets/SmallWidgets.h"

namespace Tamberlis::inline UI {

void RegisterUIKinds() {
    RegisterWidgets();
    RegisterBindKinds();
    RegisterTweenKinds();
    RegisterSmallWidgets();
    ComponentKinds::Add<UIRoot>("UIRoot");

    // The types that a UIBindData can name.
    ClassRegistry::Add<int>(ClassRegistry::CoreLibraryModule, "Int32");
    ClassRegistry::Add<Transform>(ClassRegistry::FrameworkModule, "Transform");
}

} // namespace Tamberlis::inline UI
