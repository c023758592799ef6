/*
 * Moves a particle in two stages: a delayed drift away from a starting point, then a flight to a
 * target that ends by hiding the object. The move type selects the settings through CareOf and the
 * starting point through BeginOf; both clean types share one set of settings but begin at
 * different points. Each motion goes through Start, which replaces the one before it. The flight
 * also cancels a drift that is still waiting to begin.
 */
#include "Scripts/Core/Tweens/DOCatParticle.h"

#include <utility>

#include "Platform/Base/Random.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tween/Tweens.h"

namespace Tamberlis {

void DOCatParticle::Describe(Fields& fields) {
    TweenBase::Describe(fields);
    fields.Add("FoodMoveTarget", food.Offset).Add("FoodMoveDuation", food.Duration).Add("FoodMoveEase", food.Easing);
    fields.Add("hungry", food.Target).Add("hungryBegin", hungryBegin).Add("hungryRandom", food.Spread);

    fields.Add("CleanMoveTarget", clean.Offset).Add("CleanMoveMoveDuation", clean.Duration);
    fields.Add("CleanMoveEase", clean.Easing).Add("clean", clean.Target).Add("cleanRandom", clean.Spread);
    fields.Add("cleanBeginHead", cleanBeginHead).Add("cleanBeginBody", cleanBeginBody);
    fields.Add("CleanShakeDuation", CleanShakeDuation)
        .Add("CleanStrength", CleanStrength)
        .Add("CleanVibro", CleanVibro);
    fields.Add("CleanRandomness", CleanRandomness).Add("CleanShakeEase", CleanShakeEase);

    fields.Add("ToyMoveTarget", toy.Offset).Add("ToyMoveDuation", toy.Duration).Add("ToyMoveEase", toy.Easing);
    fields.Add("mood", toy.Target).Add("moodBegin", moodBegin).Add("moodRandom", toy.Spread);
    fields.Add("MoveSpeed", MoveSpeed);
}

Task<> DOCatParticle::BeginMove(MoveType type) {
    // The upper bound is left out, so the wait is 0, 0.5, 1 or 1.5 seconds. A cancellation ends
    // the coroutine here, before the particle is shown.
    co_await Delay(Random::Range(0, 4) * 0.5, waitingToBegin.Token());
    Owner().SetActive(true);
    if (CareOf(type)) Drift(type);
}

// The type must have a Care, as the pointer is used unchecked. With an Offset of (1, 1, 1) and a
// Spread of (0.5, 0.2), the drift ends 0.5 to 1.5 along x, 0.8 to 1.2 along y and exactly 1 along
// z from its beginning.
void DOCatParticle::Drift(MoveType type) {
    const Care& care = *CareOf(type);
    const Vector3 jitter{Random::Range(-care.Spread.x, care.Spread.x), Random::Range(-care.Spread.y, care.Spread.y), 0};
    GetTransform().SetLocalPosition(BeginOf(type));
    Start(Tweens::LocalMove(GetTransform(), BeginOf(type) + care.Offset + jitter, care.Duration));
    motion->SetEase(care.Easing);
    // Comparing addresses covers Clean1 and Clean2 at once, since CareOf returns the same object
    // for both.
    if (&care == &clean) motion->OnComplete([this] { CleanShake(); });
}

void DOCatParticle::CleanShake() {
    Start(Tweens::Shake(Tweens::PositionOf(GetTransform()), CleanStrength, CleanShakeDuation, CleanVibro,
                        CleanRandomness));
    motion->SetEase(CleanShakeEase);
}

void DOCatParticle::SetTweenMove(MoveType type) {
    const Care* care = CareOf(type);
    if (!care) return;
    // A particle that has yet to appear would otherwise do so after its flight, and stay.
    std::exchange(waitingToBegin, {}).Cancel();
    // MoveSpeed is passed as the duration, so a near and a far particle take equally long.
    Start(Tweens::Move(GetTransform(), care->Target->GetTransform().Position(), MoveSpeed));
    motion->OnComplete([this] { EndTween(); });
}

void DOCatParticle::Start(Ref<Tween> next) {
    // The new motion is stored before the last one is killed, so whatever the kill sets off
    // already finds the new one.
    if (const auto last = std::exchange(motion, std::move(next))) last->Kill();
}

const DOCatParticle::Care* DOCatParticle::CareOf(MoveType type) const {
    switch (type) {
        case MoveType::Food: return &food;
        case MoveType::Clean1:
        case MoveType::Clean2: return &clean;
        case MoveType::Toy: return &toy;
        default: return nullptr;
    }
}

Vector3 DOCatParticle::BeginOf(MoveType type) const {
    switch (type) {
        case MoveType::Food: return hungryBegin;
        case MoveType::Clean1: return cleanBeginHead;
        case MoveType::Clean2: return cleanBeginBody;
        default: return moodBegin;
    }
}

} // namespace Tamberlis
