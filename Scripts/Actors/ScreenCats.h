#pragma once

#include <cstdint>
#include <string>

#include "Platform/Device/AudioSource.h"
#include "Scripts/Actors/CatActor.h"

// The current cat outside its home. Both dress whenever they become active.
namespace Tamberlis {

/// The cat on the bookkeeping screen. It idles without end, and scratches itself while it needs a wash.
class BookKeepingCat : public CatActor {
public:
    using CatActor::Play;
    /// Without a hat, the first idle animation stands in for the one with the hat.
    Ref<Playback> Play(int index, uint32_t id, bool loop);
    static uint32_t IdleAnimRandom();
    Task<> CatIdle();

    void SetCatSound(Handle<AudioSource> au) { CatSound = au; }
    void PlaySound(const std::string& num) const { PlayCatMeow(num); }
    void ResortClothesInfo() { AddAndSetSkin(CatSkins()); }

    Handle<AudioSource> CatSound;

private:
    void OnEnable() override;
    void OnStart() override;
};

/// The cat in the lucky-draw machine, which plays its animations.
class LuckyDrawCat : public SpineFunction {
public:
    void ResortClothesInfo() { AddAndSetSkin(CatSkins()); }

private:
    void OnEnable() override { ResortClothesInfo(); }
};

} // namespace Tamberlis
