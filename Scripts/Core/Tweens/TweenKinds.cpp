/*
 * Defines how the text and rotation components build their tweens, and registers the component
 * kinds by name. Each Describe adds its own fields to those of SingleTween. When TweenBase first
 * needs a tween, CreateTween makes it from these fields and the widget, and SingleTween then
 * applies the delay, ease and direction.
 */
#include "Scripts/Core/Tweens/TweenKinds.h"

#include "Platform/Scene/ComponentKinds.h"
#include "Scripts/Core/Tweens/DOCatParticle.h"
#include "Scripts/Core/Tweens/DOSequence.h"

namespace Tamberlis {

void DOText::Describe(Fields& fields) {
    SingleTween::Describe(fields);
    // Apart from endValue, these fields are written straight into typing, which CreateTween hands
    // over whole.
    fields.Add("endValue", endValue)
        .Add("richTextEnabled", typing.RichText)
        .Add("scrambleString", typing.CustomCharacters);
    fields.Add("scrambleMode", typing.Scramble, {"None", "All", "Uppercase", "Lowercase", "Numerals", "Custom"});
}

Ref<Tween> DOText::CreateTween() {
    // The object must also have a Label, as the result is dereferenced at once.
    Label& label = *GetComponent<Label>();
    // The tween calls this long after the method has returned, so it holds the label itself by
    // reference, and the label must last as long as the tween.
    const auto show = [&label](const std::string& text) { label.SetText(text); };
    // The starting text is read when the tween is built, so a label changed before the first play
    // starts from its changed text.
    return StartTween<TextTween>(label, label.Text(), show, endValue, duration, typing);
}

void DOTransformLocalRotate::Describe(Fields& fields) {
    SingleTween::Describe(fields);
    fields.Add("endValue", endValue).Add("axisConstraint", axisConstraint);
    fields.Add("rotateMode", rotateMode, {"Fast", "FastBeyond360", "WorldAxisAdd", "LocalAxisAdd"});
}

Ref<Tween> DOTransformLocalRotate::CreateTween() {
    const auto made = Tweens::LocalRotate(GetTransform(), endValue, duration, rotateMode);
    // The tween is made with all three angles and narrowed afterwards: with an endValue of (0, 45,
    // 90) and the z axis alone, just the 90 counts.
    made->SetAxes(axisConstraint);
    return made;
}

// Pairs the getter with the setter, so the tween changes the size through SetSizeDelta.
TweenTarget SizeDeltaOf(Transform& transform) {
    return Tweens::Property(transform, &Transform::SizeDelta, &Transform::SetSizeDelta);
}

// Must run before a kind is looked up by name. A new component needs its own entry here, and the
// string is separate from the class name, so renaming a class does not change the registered name.
void RegisterTweenKinds() {
    ComponentKinds::Add<DOCatParticle>("DOCatParticle");
    ComponentKinds::Add<DOGraphicColor>("DOGraphicColor");
    ComponentKinds::Add<DOGraphicFade>("DOGraphicFade");
    ComponentKinds::Add<DORectMove>("DORectMove");
    ComponentKinds::Add<DORectMove3D>("DORectMove3D");
    ComponentKinds::Add<DORectPunchPosition>("DORectPunchPosition");
    ComponentKinds::Add<DORectShakePosition>("DORectShakePosition");
    ComponentKinds::Add<DORectSizeDelta>("DORectSizeDelta");
    ComponentKinds::Add<DORendererColor>("DORendererColor");
    ComponentKinds::Add<DORendererFade>("DORendererFade");
    ComponentKinds::Add<DORichText>("DORichText");
    ComponentKinds::Add<DORigidbody2DMove>("DORigidbody2DMove");
    ComponentKinds::Add<DORigidbodyMove>("DORigidbodyMove");
    ComponentKinds::Add<DOSequence>("DOSequence");
    ComponentKinds::Add<DOSpriteRendererColor>("DOSpriteRendererColor");
    ComponentKinds::Add<DOSpriteRendererFade>("DOSpriteRendererFade");
    ComponentKinds::Add<DOSubtreeFade>("DOSubtreeFade");
    ComponentKinds::Add<DOText>("DOText");
    ComponentKinds::Add<DOTransformLocalMove>("DOTransformLocalMove");
    ComponentKinds::Add<DOTransformLocalRotate>("DOTransformLocalRotate");
    ComponentKinds::Add<DOTransformMove>("DOTransformMove");
    ComponentKinds::Add<DOTransformPunchPosition>("DOTransformPunchPosition");
    ComponentKinds::Add<DOTransformPunchRotation>("DOTransformPunchRotation");
    ComponentKinds::Add<DOTransformPunchScale>("DOTransformPunchScale");
    ComponentKinds::Add<DOTransformScale>("DOTransformScale");
    ComponentKinds::Add<DOTransformShakePosition>("DOTransformShakePosition");
    ComponentKinds::Add<DOTransformShakeRotation>("DOTransformShakeRotation");
    ComponentKinds::Add<DOTransformShakeScale>("DOTransformShakeScale");
    // These two are registered along with the tweens, so whatever names them depends on this call
    // too.
    ComponentKinds::Add<Rigidbody>("Rigidbody");
    ComponentKinds::Add<Rigidbody2D>("Rigidbody2D");
}

} // namespace Tamberlis
