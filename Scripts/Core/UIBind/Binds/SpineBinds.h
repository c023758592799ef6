#pragma once

#include <string>

#include "Platform/Skeleton/SkeletonView.h"
#include "Scripts/Core/UIBind/BaseUIBindData.h"

// The bind nodes of a skeleton.
namespace Tamberlis::inline UIBind {

struct SpineAnimation {
    std::string AnimationName;
    bool Loop = false;
};

/// Sets the animation on its track; none, or one without a name, clears the track.
class UIBindSpineAnimation : public BaseUIBindData<Ref<SpineAnimation>, SkeletonView> {
    void Describe(Fields& fields) override;
    void BindFunction(Cell& cell, const Ref<SpineAnimation>& value) override;

    int trackIndex = 0;
};

using UIBindSpineSkin = UIBindSetter<std::string, SkeletonView, &SkeletonView::SetSkin>;

} // namespace Tamberlis::inline UIBind
