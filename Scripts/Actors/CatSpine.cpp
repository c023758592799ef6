/*
 * Runs the cat's behaviour as coroutines that compete for animation track 0. CatIdle draws one
 * random step after another, while a touch, an item or a call to the front starts its own
 * animation on the same track. The sequence that loses the track gets false from its wait and
 * returns without touching any state. What comes next is decided by flags that outlive the
 * sequences: React hands over to CatNear or CatIdle depending on IsItemWidgetIdle. OnStart records
 * the origins that ResetCatPos and CatGoAway later place the cat by.
 */
#include "Scripts/Actors/CatSpine.h"

#include "Platform/Base/Random.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/Config/CatSpineEventConfig.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"

namespace Tamberlis {
namespace {

/// The rows of the cat animation table that have a fixed meaning.
enum Row : uint32_t { FallAsleep = 108, Asleep, WakeUp, WalkStep = 186, Come, Go, Wait };

constexpr float StepLength = 300;
constexpr float StepSeconds = 2;
constexpr auto CatTweenId = "TweenCat";
constexpr auto ButtonTweenId = "TweeenClick";

Ref<Tween> MoveToX(Transform& transform, float x, const char* id) {
    // Covers StepLength at an even speed, 300 units in 2 seconds or 150 per second, and keeps the
    // current y.
    const Ref<Tween> tween = Tweens::LocalMove(transform, {x, transform.LocalPosition().y, 0}, StepSeconds);
    tween->SetEase(Ease::Linear)->SetId(id);
    return tween;
}

} // namespace

Reaction CurrentCatReaction(const ShopItemsConfig& item) {
    const ShopCatsConfig* cat = ShopCatsConfig::GetConfig(DataSetManager::MyUser()->PetID);
    return Reaction::To(item, cat, DataSetManager::GetPetInfo(0)->FavoriteItem());
}

void CatSpine::OnEnable() {
    CatActor::OnEnable();
    // Idling replaces a way back that was cut short, so nothing else would end it.
    if (!IsItemWidgetIdle) IsRetreat = false;
    EnableResetClothes();
    if (btnClickCat) {
        Transform& button = btnClickCat->GetTransform();
        // Walks send the button to the cat's own target x, so both must start from the same x.
        button.SetLocalPosition({GetTransform().LocalPosition().x, button.LocalPosition().y, 0});
    }
    CatIdle().Forget();
}

void CatSpine::OnStart() {
    CatActor::OnStart();
    IsRetreat = false;
    originPosCat = GetTransform().LocalPosition();
    if (btnClickCat) originPosClick = btnClickCat->GetTransform().LocalPosition();
}

void CatSpine::OnDisable() {
    CatActor::OnDisable();
    StopAllTween();
}

void CatSpine::HandleEvent(const Playback& entry, const Cue& event) {
    // Both flags are negative: UseCatItem sets them, and each drops to false once its event has
    // come.
    if (event.Name == "dropstart") IsNotDropParticles = false;
    if (event.Name == "dropover") IsNotDropParticlesOver = false;
    CatActor::HandleEvent(entry, event);
}

uint32_t CatSpine::IdleAnimRandom() {
    // A draw of 0 to 4 picks a walk, 5 or 6 a sleep, and 7 or more an idle animation.
    const int draw = Random::Range(0, 10);
    if (draw < 5) return DrawOne(CatSpineEventConfig::CatNormalwalk());
    if (draw >= 7) return DrawOne(CatSpineEventConfig::CatNormalIdle());
    return Random::Range(0, 2) == 1 ? CatSpineEventConfig::CatNormalsleep2().front()
                                    : CatSpineEventConfig::CatNormalsleep().front();
}

Task<> CatSpine::CatIdle() {
    while (!IsPlayingFixAnim && !StopIdle && !IsItemWidgetIdle) {
        const uint32_t id = IdleAnimRandom();
        StopAllTween();
        const Task<bool> step = id == FallAsleep ? Sleep() : id == WalkStep ? Walk() : PlayThrough(id);
        // False means that another sequence owns the track now, so looping on would take it back.
        if (!co_await step) co_return;
    }
}

Task<bool> CatSpine::PlayThrough(uint32_t id) {
    GetSkeleton().ScaleX = 1;
    return Finishes(Play(0, id, false));
}

Task<bool> CatSpine::Sleep() {
    // Plays rows 108, 109 and 110 in turn and gives up the rest as soon as one is replaced.
    for (const Row row : {FallAsleep, Asleep, WakeUp}) {
        if (!co_await PlayThrough(row)) co_return false;
    }
    co_return true;
}

Task<bool> CatSpine::Walk() {
    const bool toRight = Random::Range(0, 2) == 1;
    const float target = GetTransform().LocalPosition().x + (toRight ? StepLength : -StepLength);
    // A target exactly on a limit is refused too. From x = 100 a step right leads to 400, which a
    // limit of 350 turns into an idle animation on the spot.
    if (target <= xLimit.x || target >= xLimit.y) {
        // With (0, 0) no target passes the test above, so each attempt to walk sends this event
        // until the limits are set.
        if (xLimit == Vector2{}) EventManager::Send(PanelEventHandlerId::ChangeCat, DataSetManager::MyUser()->PetID());
        return PlayThrough(CatSpineEventConfig::CatNormalIdle().front());
    }
    GetSkeleton().ScaleX = toRight ? -1 : 1;
    tweenCat = MoveToX(GetTransform(), target, CatTweenId);
    if (btnClickCat) tweenClick = MoveToX(btnClickCat->GetTransform(), target, ButtonTweenId);
    return Finishes(Play(0, WalkStep, false));
}

Task<> CatSpine::TouchCat() {
    if (IsPlayingFixAnim) return {};
    // Paused first, so that the cat does not slide on while it reacts.
    StopAllTween();
    return React(DrawOne(CatSpineEventConfig::CatNormalTouch()));
}

Task<> CatSpine::UseCatItem(uint32_t id) {
    const ShopItemsConfig* item = ShopItemsConfig::GetConfig(id);
    if (!item) return {};
    IsNotDropParticles = IsNotDropParticlesOver = true;
    return React(CurrentCatReaction(*item).Spine);
}

Task<> CatSpine::React(uint32_t animation) {
    const Task<bool> reaction = PlayThrough(animation);
    IsPlayingFixAnim = true;
    // If a second item takes the track, the first reaction ends here and leaves the flag set for
    // the second one to clear.
    if (!co_await reaction) co_return;
    IsPlayingFixAnim = false;
    IsRetreat = IsItemWidgetIdle;
    (IsItemWidgetIdle ? CatNear() : CatIdle()).Forget();
}

Task<> CatSpine::CatNear() {
    IsItemWidgetIdle = IsRetreat = true;
    // The flags above are already changed, so React brings the cat to the front once its animation
    // ends.
    if (IsPlayingFixAnim) co_return;
    StopAllTween();
    ResetCatPos();
    if (co_await PlayThrough(Come)) Play(0, Wait, true);
}

Task<> CatSpine::CatGoAway(float x) {
    IsItemWidgetIdle = false;
    if (IsPlayingFixAnim) co_return;
    if (!co_await PlayThrough(Go)) co_return;
    // With an origin x of 50 and an x of 200 the cat lands at -150, which the layer's offset
    // brings back to 50.
    PlaceAtOrigin(-x);
    IsRetreat = false;
    CatIdle().Forget();
}

void CatSpine::PlaceAtOrigin(float shift) {
    GetTransform().SetLocalPosition(originPosCat + Vector3{shift, 0, 0});
    if (btnClickCat) btnClickCat->GetTransform().SetLocalPosition(originPosClick + Vector3{shift, 0, 0});
}

void CatSpine::StopAllTween() {
    if (tweenCat) Tween::PauseAll(CatTweenId);
    if (tweenClick) Tween::PauseAll(ButtonTweenId);
}

} // namespace Tamberlis
