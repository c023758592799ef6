#pragma once

#include <cstdint>
#include <string>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Actors/CatActor.h"
#include "Scripts/Config/Reaction.h"

namespace Tamberlis {

/// How the current cat takes a supply.
Reaction CurrentCatReaction(const ShopItemsConfig& item);

/// The cat in its home. Left alone it idles, walks and sleeps. Each of its sequences plays on track 0, and ends when
/// another takes that track.
class CatSpine : public CatActor {
public:
    using CatActor::Play;
    Ref<Playback> Play(int index, uint32_t id, bool loop) { return PlayRow(index, id, loop); }
    void HandleEvent(const Playback& entry, const Cue& event) override;

    Task<> CatIdle();
    static uint32_t IdleAnimRandom();
    /// Ignored during a reaction.
    Task<> TouchCat();
    /// Comes to the front and waits there.
    Task<> CatNear();
    /// Goes back; x is the offset that its layer is about to take again.
    Task<> CatGoAway(float x);
    Task<> UseCatItem(uint32_t id);

    bool IsUsingItem() const { return IsPlayingFixAnim; }
    bool IsNotDropParticle() const { return IsNotDropParticles; }
    bool IsNotDropParticleOver() const { return IsNotDropParticlesOver; }
    bool IsNotItemWidgetIdleFalse() const { return IsItemWidgetIdle || IsRetreat; }
    void SetItemWidgetIdleFalse() { IsItemWidgetIdle = false; }
    /// It walks only to places between the two; (0, 0) means that they are not known yet.
    void SetXLimitation(Vector2 limit) { xLimit = limit; }
    void ResetCatPos() { PlaceAtOrigin(0); }
    void StopAllTween();

    // Clothes. These change the cat's record, but send nothing to the server.
    static List<std::string> ResortClothesInfo();
    void EnableResetClothes() { AddAndSetSkin(ResortClothesInfo()); }
    static bool IsHasSkinPart(uint32_t id);
    void AddCatSkin(uint32_t id);
    void RemoveCatSkin(uint32_t id);
    /// Takes the piece off if the cat wears it, and else puts it on.
    void ResetCatClothes(uint32_t id);
    /// Dresses the cat as the inventory says.
    void ResetCatClothes();

    /// Takes the taps on the cat and moves along with it. Set it before the cat is shown.
    Handle<SceneObject> btnClickCat;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    Task<bool> PlayThrough(uint32_t id);
    Task<bool> Sleep();
    Task<bool> Walk();
    Task<> React(uint32_t animation);
    void PlaceAtOrigin(float shift);

    bool IsPlayingFixAnim = false;
    bool IsNotDropParticles = false;
    bool IsNotDropParticlesOver = false;
    bool IsItemWidgetIdle = false;
    /// It is at the front or on its way back.
    bool IsRetreat = false;
    Ref<Tween> tweenCat;
    Ref<Tween> tweenClick;
    Vector2 xLimit;
    Vector3 originPosCat;
    Vector3 originPosClick;
};

} // namespace Tamberlis
