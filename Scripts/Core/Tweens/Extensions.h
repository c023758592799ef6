/*
 * Builds tweens that turn a transform about a single local axis. The public methods differ just in
 * the axis that they hand to About, which makes a full rotation tween and then narrows it.
 */
#pragma once

#include "Platform/Tween/Tweens.h"

namespace Tamberlis {

/// Tweens of the local rotation about one axis, to an angle in degrees.
class Extensions {
public:
    static Ref<ValueTween> DOLocalRotateX(Transform& target, float angle, float duration, RotateMode mode) {
        return About(AxisX, target, angle, duration, mode);
    }
    static Ref<ValueTween> DOLocalRotateY(Transform& target, float angle, float duration, RotateMode mode) {
        return About(AxisY, target, angle, duration, mode);
    }
    static Ref<ValueTween> DOLocalRotateZ(Transform& target, float angle, float duration, RotateMode mode) {
        return About(AxisZ, target, angle, duration, mode);
    }

private:
    static Ref<ValueTween> About(AxisConstraint axis, Transform& target, float angle, float duration, RotateMode mode) {
        // The angle fills every component, so the axis chosen next finds it wherever it looks: for
        // AxisY and 90, the y of (90, 90, 90) counts.
        const auto tween = Tweens::LocalRotate(target, {angle, angle, angle}, duration, mode);
        tween->SetAxes(axis);
        return tween;
    }
};

} // namespace Tamberlis
