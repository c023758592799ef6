/*
 * Turns the settings of a layout into tweens. Describe names each member for the layout, and
 * CreateTween later reads the same members, along with the duration from the base, to build the
 * tween. The accessor that yields the TweenTarget is a template argument, so one class body serves
 * many values and the aliases below only pick a value type, a component and an accessor. A new
 * kind of an existing shape therefore needs one more alias here.
 */
#pragma once

#include <string>
#include <type_traits>

#include "Platform/Scene/Body.h"
#include "Platform/Tween/TextTween.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Scripts/Core/Tweens/TweenBase.h"

// The tween components of one value. Each is one of four shapes, applied to a component of its own object; building the
// tween throws NullReference when the object has no such component.
namespace Tamberlis {

/// Moves the value to endValue.
template <class Value, class Target, TweenTarget (*ValueOf)(Target&), bool CanSnap = false>
class DOTo : public SingleTween {
    // Decides both whether a layout can set axisConstraint and which axes it starts with.
    static constexpr bool IsVector = std::is_same_v<Value, Vector2> || std::is_same_v<Value, Vector3>;

    void Describe(Fields& fields) override {
        SingleTween::Describe(fields);
        fields.Add("endValue", endValue);
        // A float or Color tween has the member too, but a layout cannot reach it, so it stays
        // AllAxes.
        if (IsVector) fields.Add("axisConstraint", axisConstraint);
        // Without CanSnap the field is not offered and snapping stays false.
        if (CanSnap) fields.Add("snapping", snapping);
    }

    Ref<Tween> CreateTween() override {
        const auto made = Tweens::To(ValueOf(*GetComponent<Target>()), endValue, duration);
        // Needs no test of Value or CanSnap, because the settings that Describe leaves out keep
        // their neutral defaults.
        made->SetAxes(axisConstraint)->SetSnapping(snapping);
        return made;
    }

    // The braces zero a float, so a fade whose layout gives no endValue goes to 0 and not to an
    // indeterminate number.
    Value endValue{};
    // DORectMove, over Vector2, starts with X and Y; DOTransformMove, over Vector3, with X, Y and
    // Z; DOGraphicFade, over float, with AllAxes.
    int axisConstraint = std::is_same_v<Value, Vector2> ? AxisX | AxisY : IsVector ? AxisX | AxisY | AxisZ : AllAxes;
    bool snapping = false;
};

/// Swings the value by endValue and back.
template <TweenTarget (*ValueOf)(Transform&)>
class DOPunch : public SingleTween {
    void Describe(Fields& fields) override {
        SingleTween::Describe(fields);
        fields.Add("endValue", endValue)
            .Add("vibrato", vibrato)
            .Add("elasticity", elasticity)
            .Add("snapping", snapping);
    }

    Ref<Tween> CreateTween() override {
        // Works on the object's own Transform, so unlike DOTo it looks up no component.
        return Tweens::Punch(ValueOf(GetTransform()), endValue, duration, vibrato, elasticity, snapping);
    }

    Vector3 endValue;
    int vibrato = 10;
    float elasticity = 1;
    bool snapping = false;
};

/// Shakes the value, ever less.
template <TweenTarget (*ValueOf)(Transform&)>
class DOShake : public SingleTween {
    void Describe(Fields& fields) override {
        SingleTween::Describe(fields);
        fields.Add("strength", strength)
            .Add("vibrato", vibrato)
            .Add("randomness", randomness)
            .Add("snapping", snapping);
    }

    Ref<Tween> CreateTween() override {
        return Tweens::Shake(ValueOf(GetTransform()), strength, duration, vibrato, randomness, snapping);
    }

    Vector3 strength;
    int vibrato = 10;
    float randomness = 90;
    bool snapping = false;
};

/// Types endValue into the label.
class DOText : public SingleTween {
    void Describe(Fields& fields) override;
    Ref<Tween> CreateTween() override;

    std::string endValue;
    Typing typing;
};

// Stands apart from the DOTo aliases because it carries a rotateMode, for which DOTo has no field.
class DOTransformLocalRotate : public SingleTween {
    void Describe(Fields& fields) override;
    Ref<Tween> CreateTween() override;

    Vector3 endValue;
    RotateMode rotateMode = RotateMode::Fast;
    int axisConstraint = AxisX | AxisY | AxisZ;
};

// Has the signature that DOTo expects of ValueOf, so that DORectSizeDelta can take it as a
// template argument.
TweenTarget SizeDeltaOf(Transform& transform);
template <class Body>
TweenTarget BodyPositionOf(Body& body) {
    // One template serves Rigidbody2D and Rigidbody, since it relies only on both having members
    // named Position and MovePosition.
    return Tweens::Property(body, &Body::Position, &Body::MovePosition);
}

using DOSubtreeFade = DOTo<float, SubtreeGroup, Tweens::AlphaOf>;
using DOGraphicColor = DOTo<Color, Graphic, Tweens::ColorOf>;
using DOGraphicFade = DOTo<float, Graphic, Tweens::AlphaOf>;
using DORectMove = DOTo<Vector2, Transform, Tweens::AnchoredPositionOf, true>;
using DORectMove3D = DOTo<Vector3, Transform, Tweens::AnchoredPositionOf, true>;
using DORectSizeDelta = DOTo<Vector2, Transform, SizeDeltaOf>;
using DORigidbody2DMove = DOTo<Vector2, Rigidbody2D, BodyPositionOf<Rigidbody2D>, true>;
using DORigidbodyMove = DOTo<Vector3, Rigidbody, BodyPositionOf<Rigidbody>, true>;
using DOTransformLocalMove = DOTo<Vector3, Transform, Tweens::LocalPositionOf, true>;
using DOTransformMove = DOTo<Vector3, Transform, Tweens::PositionOf, true>;
using DOTransformScale = DOTo<Vector3, Transform, Tweens::ScaleOf>;

using DORectPunchPosition = DOPunch<Tweens::AnchoredPositionOf>;
using DOTransformPunchPosition = DOPunch<Tweens::LocalPositionOf>;
using DOTransformPunchRotation = DOPunch<Tweens::LocalAnglesOf>;
using DOTransformPunchScale = DOPunch<Tweens::ScaleOf>;

using DORectShakePosition = DOShake<Tweens::AnchoredPositionOf>;
using DOTransformShakePosition = DOShake<Tweens::LocalPositionOf>;
using DOTransformShakeRotation = DOShake<Tweens::LocalAnglesOf>;
using DOTransformShakeScale = DOShake<Tweens::ScaleOf>;

// Here every graphic renders itself in a colour of its own, and every label takes rich text.
using DORendererColor = DOGraphicColor;
using DORendererFade = DOGraphicFade;
using DOSpriteRendererColor = DOGraphicColor;
using DOSpriteRendererFade = DOGraphicFade;
using DORichText = DOText;

/// Lets layouts name the tween components.
void RegisterTweenKinds();

} // namespace Tamberlis
