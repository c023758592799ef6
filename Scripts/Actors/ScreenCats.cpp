/*
 * Keeps the cat of the bookkeeping screen idling on track 0, from OnStart until another animation
 * takes that track. Each round draws afresh, so a change in cleanliness shows after the current
 * animation.
 */
#include "Scripts/Actors/ScreenCats.h"

#include "Scripts/Config/CatSpineEventConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"

namespace Tamberlis {
namespace {

constexpr uint32_t Scratch = 196;
constexpr float CleanEnough = 60;

} // namespace

Ref<Playback> BookKeepingCat::Play(int index, uint32_t id, bool loop) {
    const bool lacksHat = id == CatSpineEventConfig::CatHat() && !DataSetManager::IsCatHasHat();
    return PlayRow(index, lacksHat ? CatSpineEventConfig::CatBookkeepingIdle().front() : id, loop);
}

uint32_t BookKeepingCat::IdleAnimRandom() {
    const uint32_t cat = DataSetManager::MyUser()->PetID;
    // The ownership test comes first, so the pet's record is read only if it passes. A value of 59
    // scratches, 60 does not.
    const bool isDirty = DataSetManager::IsHasCat(cat) && DataSetManager::GetPetInfo(cat)->CleanValue() < CleanEnough;
    return isDirty ? Scratch : DrawOne(CatSpineEventConfig::CatBookkeepingIdle());
}

Task<> BookKeepingCat::CatIdle() {
    while (co_await Finishes(Play(0, IdleAnimRandom(), false))) continue;
}

void BookKeepingCat::OnEnable() {
    CatActor::OnEnable();
    ResortClothesInfo();
}

void BookKeepingCat::OnStart() {
    CatActor::OnStart();
    CatIdle().Forget();
}

} // namespace Tamberlis
