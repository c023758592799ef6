/*
 * Registers the component classes of this folder with ComponentKinds, each under its class name as
 * text. ScrollPage has no entry because it is a plain class and not a component.
 */
#include "Scripts/Core/Widgets/SmallWidgets.h"

#include "Platform/Scene/ComponentKinds.h"
#include "Scripts/Core/Widgets/DatePicker.h"
#include "Scripts/Core/Widgets/LotteryFunction.h"
#include "Scripts/Core/Widgets/PieChartSetting.h"
#include "Scripts/Core/Widgets/TargetContentSizeFitter.h"
#include "Scripts/Core/Widgets/TestScript.h"
#include "Scripts/Core/Widgets/UIGrayable.h"
#include "Scripts/Core/Widgets/UIPlayAudio.h"

namespace Tamberlis::inline UI {

void RegisterSmallWidgets() {
    // The text is separate from the type: renaming a class does not change it, and changing it
    // breaks layouts that use the old name.
    ComponentKinds::Add<DatePicker>("DatePicker");
    ComponentKinds::Add<DatePickerGroup>("DatePickerGroup");
    ComponentKinds::Add<LotteryFunction>("LotteryFunction");
    ComponentKinds::Add<PieChartSetting>("PieChartSetting");
    ComponentKinds::Add<TargetContentSizeFitter>("TargetContentSizeFitter");
    ComponentKinds::Add<TestScript>("TestScript");
    ComponentKinds::Add<UIGrayable>("UIGrayable");
    // The audio kinds are registered one by one; UIPlayAudioBase, which holds their common code,
    // has no entry.
    ComponentKinds::Add<UIPlayAudioOnAwake>("UIPlayAudioOnAwake");
    ComponentKinds::Add<UIPlayAudioOnClick>("UIPlayAudioOnClick");
    ComponentKinds::Add<UIPlayAudioOnLoop>("UIPlayAudioOnLoop");
    ComponentKinds::Add<UIPlayAudioOnToggleClick>("UIPlayAudioOnToggleClick");
}

} // namespace Tamberlis::inline UI
