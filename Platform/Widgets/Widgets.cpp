/*
 * Registers component types under the names that layouts use for them, most with a role that says
 * how they stand in a layout. It keeps no state of its own; everything goes into ComponentKinds.
 */
#include "Platform/Widgets/Widgets.h"

#include "Platform/Device/AudioSource.h"
#include "Platform/Layout/Grid.h"
#include "Platform/Layout/LineLayout.h"
#include "Platform/Scene/ComponentKinds.h"
#include "Platform/Skeleton/SkeletonView.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Dropdown.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/PieChart.h"
#include "Platform/Widgets/RawImage.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/ShowWhenEmpty.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/SubtreeGroup.h"
#include "Platform/Widgets/TextField.h"
#include "Platform/Widgets/Toggle.h"

namespace Tamberlis {

// Has to run before a layout that uses these names is read, as a name is unknown until it is
// added.
void RegisterWidgets() {
    using enum ElementRole;
    // The string is what layouts contain, and it is separate from the class name: renaming the
    // class leaves layouts intact, while changing the string breaks those that use the old one.
    ComponentKinds::Add<Image>("Image", Implied);
    ComponentKinds::Add<Label>("Label", Implied);
    ComponentKinds::Add<SubtreeGroup>("SubtreeGroup", Implied);

    ComponentKinds::Add<Row>("Row", Widget);
    ComponentKinds::Add<Column>("Column", Widget);
    ComponentKinds::Add<Grid>("Grid", Widget);
    ComponentKinds::Add<RawImage>("RawImage", Widget);
    ComponentKinds::Add<Button>("Button", Widget);
    ComponentKinds::Add<Toggle>("Toggle", Widget);
    ComponentKinds::Add<Slider>("Slider", Widget);
    ComponentKinds::Add<Dropdown>("Dropdown", Widget);
    ComponentKinds::Add<TextField>("TextField", Widget);
    ComponentKinds::Add<ScrollView>("ScrollView", Widget);
    ComponentKinds::Add<PieChart>("PieChart", Widget);
    ComponentKinds::Add<SkeletonView>("SkeletonView", Widget);

    // Only so that a reference can name it.
    ComponentKinds::Add<Transform>("Transform");
    // Like Transform, these two are added without a role.
    ComponentKinds::Add<AudioSource>("AudioSource");
    ComponentKinds::Add<ShowWhenEmpty>("ShowWhenEmpty");
}

} // namespace Tamberlis
