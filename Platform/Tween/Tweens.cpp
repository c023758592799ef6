/*
 * Wraps the getter and setter of a scene value as a TweenTarget, and starts common moves, scalings
 * and turns on such targets. A tween reads the target to find its start, then writes through it at
 * each step. Targets refer to their component without owning it, so it must outlive their use.
 */
#include "Platform/Tween/Tweens.h"

#include <memory>
#include <optional>

namespace Tamberlis::Tweens {
namespace {

/// Angles that start at 0 and turn the object from the rotation it has when they are first written.
TweenTarget AddedAnglesOf(Transform& transform, bool aboutWorld) {
    // The start rotation sits behind a shared pointer, so that copies of this function fill and
    // read the same one.
    const auto turn = [&transform, aboutWorld, start = std::make_shared<std::optional<Quaternion>>()](Vector3 degrees) {
        if (!*start) *start = transform.Rotation();
        const Quaternion added = Quaternion::Euler(degrees);
        // Multiplying on the left turns about the world's axes, on the right about the object's
        // own.
        transform.SetRotation(aboutWorld ? added * **start : **start * added);
    };
    // The value reads as zero, so a tween to 90 degrees runs from 0 to 90 whatever the present
    // rotation.
    return {transform, [] { return Vector3(); }, turn};
}

} // namespace

TweenTarget PositionOf(Transform& transform) {
    return Property(transform, &Transform::Position, &Transform::SetPosition);
}

TweenTarget LocalPositionOf(Transform& transform) {
    return Property(transform, &Transform::LocalPosition, &Transform::SetLocalPosition);
}

TweenTarget AnchoredPositionOf(Transform& transform) {
    return Property(transform, &Transform::AnchoredPosition3D, &Transform::SetAnchoredPosition3D);
}

TweenTarget LocalAnglesOf(Transform& transform) {
    return Property(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
}

TweenTarget ScaleOf(Transform& transform) {
    return Property(transform, &Transform::LocalScale, &Transform::SetLocalScale);
}

TweenTarget ColorOf(Graphic& graphic) {
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor);
}

// Each write reads the colour afresh, so changes to its other channels during the tween are kept.
TweenTarget AlphaOf(Graphic& graphic) {
    return {graphic, [&graphic] { return graphic.GetColor().a; },
            [&graphic](float alpha) { graphic.SetColor(graphic.GetColor().WithAlpha(alpha)); }};
}

TweenTarget AlphaOf(SubtreeGroup& group) {
    return Property(group, &SubtreeGroup::Alpha, &SubtreeGroup::SetAlpha);
}

Ref<ValueTween> Move(Transform& transform, Vector3 end, float duration) {
    return To(PositionOf(transform), end, duration);
}

Ref<ValueTween> LocalMove(Transform& transform, Vector3 end, float duration) {
    return To(LocalPositionOf(transform), end, duration);
}

Ref<ValueTween> Scale(Transform& transform, Vector3 end, float duration) {
    return To(ScaleOf(transform), end, duration);
}

Ref<ValueTween> LocalRotate(Transform& transform, Vector3 degrees, float duration, RotateMode mode) {
    const bool adds = mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd;
    const auto tween = To(adds ? AddedAnglesOf(transform, mode == RotateMode::WorldAxisAdd) : LocalAnglesOf(transform),
                          degrees, duration);
    // From 350 to 10 degrees, Fast ends at 370 and turns by 20; FastBeyond360 runs back through
    // 340.
    tween->SetShortestTurn(mode == RotateMode::Fast);
    return tween;
}

} // namespace Tamberlis::Tweens
