#pragma once

#include <optional>
#include <string>

#include "Scripts/Core/Tweens/DOCatParticle.h"
#include "Scripts/Core/UIBind/BaseUIBindData.h"

// The bind nodes that set their object in motion.
namespace Tamberlis::inline UIBind {

using UIBindCatParticleTweenMove = UIBindSetter<DOCatParticle::MoveType, DOCatParticle, &DOCatParticle::SetTweenMove>;
using UIBIndCatParticleTweenShake =
    UIBindSetter<DOCatParticle::MoveType, DOCatParticle, &DOCatParticle::SetTweenBeginMove>;

/// Plays its object's tween component forward or backwards, but not for the first value.
class UIBindTween : public BaseUIBindData<bool, TweenBase> {
    void Describe(Fields& fields) override;
    void BindFunction(Cell& cell, const bool& forward) override;

    bool inverse = false;
};

/// True moves the object to a place along one axis, and false back to where it stood before its first move.
class UIBindTweenTO : public BaseUIBindData<bool> {
public:
    void Describe(Fields& fields) override;

    float Duration = 2;

protected:
    /// The move that is still running gives way to the new one.
    void Move(Ref<ValueTween> tween, AxisConstraint axis);
    /// The local position to go back to.
    Vector3 Origin();
    bool HasMoved() const { return originPos.has_value(); }

private:
    std::optional<Vector3> originPos;
    Ref<Tween> running;
};

class UIBindTweenTOLocalMoveX : public UIBindTweenTO {
public:
    float MoveX = 0;

private:
    void Describe(Fields& fields) override;
    void BindFunction(Cell& cell, const bool& away) override;
};

/// Its way back is a jump.
class UIBindTweenTOLocalMoveY : public UIBindTweenTO {
public:
    float MoveY = 0;

private:
    void Describe(Fields& fields) override;
    void BindFunction(Cell& cell, const bool& away) override;
};

/// Sets the width beyond the anchors, so that the side opposite the pivot moves and what is anchored there goes with
/// it: true to SizeX, false back to what it was before the first change.
class UIBindTweenTOSizeX : public UIBindTweenTO {
public:
    float SizeX = 0;

private:
    void Describe(Fields& fields) override;
    void BindFunction(Cell& cell, const bool& away) override;

    std::optional<float> originSize;
};

class UIBindTweenTOMoveX : public UIBindTweenTO {
public:
    /// In the world.
    float MoveX = 0;
    /// It rests where it went: false does nothing.
    bool IsRest = false;

private:
    void Describe(Fields& fields) override;
    void BindFunction(Cell& cell, const bool& away) override;
};

/// While true, the object wobbles (DoType "shake") or else pulses. Values before its first activation are passed over.
class UIBindTweenDynamic : public BaseUIBindData<bool> {
    void Describe(Fields& fields) override;
    void OnAwake() override;
    void BindFunction(Cell&, const bool& play) override;
    Ref<Tween> Wobble();
    Ref<Tween> Pulse();

    float Duration = 2;
    std::string DoType;
    Ref<Tween> Dynamic;
};

} // namespace Tamberlis::inline UIBind
