#pragma once

#include "Platform/Scene/Transform.h"
#include "Platform/Tween/ValueTween.h"
#include "Platform/Widgets/Graphic.h"
#include "Platform/Widgets/SubtreeGroup.h"

namespace Tamberlis {

enum class RotateMode {
    /// The shorter way round.
    Fast,
    FastBeyond360,
    /// Adds the angles, about the world's axes or the object's own.
    WorldAxisAdd,
    LocalAxisAdd
};

/// The values of the scene that are commonly tweened, and the commonest tweens of them.
namespace Tweens {

/// A value by its component's getter and setter.
template <class Owner, class Getter, class Setter>
TweenTarget Property(Owner& owner, Getter get, Setter set) {
    return {owner, [&owner, get] { return std::invoke(get, owner); },
            [&owner, set](const auto& value) { std::invoke(set, owner, value); }};
}

TweenTarget PositionOf(Transform& transform);
TweenTarget LocalPositionOf(Transform& transform);
TweenTarget AnchoredPositionOf(Transform& transform);
TweenTarget LocalAnglesOf(Transform& transform);
TweenTarget ScaleOf(Transform& transform);
TweenTarget ColorOf(Graphic& graphic);
TweenTarget AlphaOf(Graphic& graphic);
TweenTarget AlphaOf(SubtreeGroup& group);

/// In the world.
Ref<ValueTween> Move(Transform& transform, Vector3 end, float duration);
Ref<ValueTween> LocalMove(Transform& transform, Vector3 end, float duration);
Ref<ValueTween> Scale(Transform& transform, Vector3 end, float duration);
Ref<ValueTween> LocalRotate(Transform& transform, Vector3 degrees, float duration, RotateMode mode = RotateMode::Fast);

} // namespace Tweens
} // namespace Tamberlis
