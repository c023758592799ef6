#pragma once

#include "Platform/Tasks/Task.h"
#include "Scripts/Core/Tweens/TweenBase.h"

namespace Tamberlis {

/// One particle of the cat's care: it appears by the cat and drifts, and later flies to its gauge and vanishes.
class DOCatParticle : public TweenBase {
public:
    enum class MoveType { Default, Food, Clean1, Clean2, Toy };

    void Describe(Fields& fields) override;

    /// Shows the particle and lets it drift, after up to a second and a half.
    void SetTweenBeginMove(MoveType type) { BeginMove(type).Forget(); }
    void CleanShake();
    /// Flies to the type's target, from wherever it is, and then hides.
    void SetTweenMove(MoveType type);
    void EndTween() { Owner().SetActive(false); }

private:
    /// How the particles of one kind of care move.
    struct Care {
        Vector3 Offset{1, 1, 1};
        float Duration = 5;
        Ease Easing = Ease::OutQuad;
        Vector2 Spread;
        Handle<SceneObject> Target;
    };

    Ref<Tween> CreateTween() override { return nullptr; }
    Task<> BeginMove(MoveType type);
    void Drift(MoveType type);
    void Start(Ref<Tween> next);
    const Care* CareOf(MoveType type) const;
    Vector3 BeginOf(MoveType type) const;

    Care food, clean, toy;
    Vector3 hungryBegin, cleanBeginHead, cleanBeginBody, moodBegin;
    float CleanShakeDuation = 5;
    Vector3 CleanStrength{1, 1, 1};
    int CleanVibro = 10;
    float CleanRandomness = 90;
    Ease CleanShakeEase = Ease::OutQuad;
    /// The seconds that the flight takes.
    float MoveSpeed = 1;

    CancellationSource waitingToBegin;
    Ref<Tween> motion;
};

} // namespace Tamberlis
