/*
 * Turns bound values into motion. The UIBindTweenTO nodes make a fresh tween for a value and pass
 * it to Move, which remembers the starting place and stops the tween before it. A false that comes
 * before any true finds no recorded place or width, and those nodes ignore it. UIBindTweenDynamic
 * instead makes one tween on awakening and from then on plays or pauses it.
 */
#include "Scripts/Core/UIBind/Binds/TweenBinds.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/Core/Tweens/Extensions.h"
#include "Scripts/Core/Tweens/TweenKinds.h"

namespace Tamberlis::inline UIBind {

void UIBindTween::Describe(Fields& fields) {
    BaseUIBindData::Describe(fields);
    fields.Add("inverse", inverse);
}

void UIBindTween::BindFunction(Cell& cell, const bool& forward) {
    if (!cell.IsBinding) cell.Component->Play(forward != inverse);
}

void UIBindTweenTO::Describe(Fields& fields) {
    BaseUIBindData::Describe(fields);
    fields.Add("Duration", Duration);
}

void UIBindTweenTO::Move(Ref<ValueTween> tween, AxisConstraint axis) {
    // Called for its side effect: the place is recorded before the first tween can shift the
    // object, and later calls keep it.
    Origin();
    if (running) running->Kill();
    // Limits the tween to one axis, so that the zeros callers pass for the other axes are not
    // applied.
    tween->SetAxes(axis);
    running = tween;
}

Vector3 UIBindTweenTO::Origin() {
    if (!originPos) originPos = GetTransform().LocalPosition();
    return *originPos;
}

void UIBindTweenTOLocalMoveX::Describe(Fields& fields) {
    UIBindTweenTO::Describe(fields);
    fields.Add("MoveX", MoveX);
}

void UIBindTweenTOLocalMoveX::BindFunction(Cell& cell, const bool& away) {
    // With MoveX 50 and a start at x 10, true heads for 50 and false for 10. Here Origin() is read
    // just for false, when HasMoved() is known to hold.
    if (away || HasMoved())
        Move(Tweens::LocalMove(*cell.Component, {away ? MoveX : Origin().x, 0, 0}, Duration), AxisX);
}

void UIBindTweenTOLocalMoveY::Describe(Fields& fields) {
    UIBindTweenTO::Describe(fields);
    fields.Add("MoveY", MoveY);
}

void UIBindTweenTOLocalMoveY::BindFunction(Cell& cell, const bool& away) {
    if (away) return Move(Tweens::LocalMove(*cell.Component, {0, MoveY, 0}, Duration), AxisY);
    if (!HasMoved()) return;
    // At once, so that false and then true in one frame plays the move again.
    const auto jump = Tweens::LocalMove(*cell.Component, Origin(), 0);
    // Move comes before Complete: it kills a move under way and limits the jump to y, so
    // completing it leaves x and z alone.
    Move(jump, AxisY);
    jump->Complete();
}

void UIBindTweenTOSizeX::Describe(Fields& fields) {
    UIBindTweenTO::Describe(fields);
    fields.Add("SizeX", SizeX);
}

void UIBindTweenTOSizeX::BindFunction(Cell& cell, const bool& away) {
    Transform& transform = *cell.Component;
    if (!away && !originSize) return;
    // Taken once, before the first change. From a width of 100 with SizeX 300, true heads for 300
    // and a later false for 100, even if the first tween was cut short.
    if (!originSize) originSize = transform.SizeDelta().x;
    const Vector2 end{away ? SizeX : *originSize, transform.SizeDelta().y};
    Move(Tweens::To(SizeDeltaOf(transform), end, Duration), AxisX);
}

void UIBindTweenTOMoveX::Describe(Fields& fields) {
    UIBindTweenTO::Describe(fields);
    fields.Add("MoveX", MoveX).Add("IsRest", IsRest);
}

void UIBindTweenTOMoveX::BindFunction(Cell& cell, const bool& away) {
    // The way out is in world space and the way back in local space, so the object returns to its
    // place relative to its parent.
    if (away)
        Move(Tweens::Move(*cell.Component, {MoveX, 0, 0}, Duration), AxisX);
    else if (!IsRest && HasMoved())
        Move(Tweens::LocalMove(*cell.Component, Origin(), Duration), AxisX);
}

void UIBindTweenDynamic::Describe(Fields& fields) {
    BaseUIBindData::Describe(fields);
    fields.Add("Duration", Duration).Add("DoType", DoType);
}

void UIBindTweenDynamic::OnAwake() {
    // Any other DoType, an empty one included, pulses.
    Dynamic = DoType == "shake" ? Wobble() : Pulse();
    // Auto-kill is off because BindFunction plays this same tween again and again.
    Dynamic->SetLoops(-1, LoopType::Yoyo)->SetAutoKill(false)->Pause();
}

Ref<Tween> UIBindTweenDynamic::Wobble() {
    const auto tilt = [this](float degrees) {
        return [=, this] { GetTransform().SetLocalEulerAngles({0, 0, degrees}); };
    };
    const Ref<Tween> tween = Extensions::DOLocalRotateZ(GetTransform(), -20, Duration, RotateMode::Fast);
    // Playing first tilts the object to 20 degrees, and the tween heads for -20; pausing sets the
    // angle to 0, wherever the swing was.
    tween->OnPlay(tilt(20))->OnPause(tilt(0));
    return tween;
}

Ref<Tween> UIBindTweenDynamic::Pulse() {
    const Ref<Tween> tween = Tweens::Scale(GetTransform(), {0.8f, 0.8f, 0.8f}, Duration);
    // The scale is captured here, before the tween has run, so a pause in mid-pulse returns to it
    // and not to some value on the way to 0.8.
    tween->OnPause([this, start = GetTransform().LocalScale()] { GetTransform().SetLocalScale(start); });
    return tween;
}

void UIBindTweenDynamic::BindFunction(Cell&, const bool& play) {
    if (Dynamic) play ? Dynamic->Play() : Dynamic->Pause();
}

} // namespace Tamberlis::inline UIBind
