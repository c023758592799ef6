/*
 * Plays rows of the cat animation table and answers their "meow" cues with sounds. PlayRow notes
 * the row and starts the count of meows anew; OnStart subscribes HandleEvent, which passes each
 * such cue to Meow. The free functions gather the skins to wear and draw a random id.
 */
#include "Scripts/Actors/CatActor.h"

#include <fmt/format.h>

#include <array>

#include "Platform/Base/Console.h"
#include "Platform/Base/Random.h"
#include "Scripts/Config/CatSpineEventConfig.h"
#include "Scripts/Config/ShopCatsConfig.h"
#include "Scripts/Config/ShopDecorationConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Services/AudioManager.h"

namespace Tamberlis {
namespace {

// Indexed by meowIndex: the first meow of an animation draws from Sound1, the second from Sound2,
// and so on.
constexpr std::array SoundLists{&CatSpineEventConfig::Sound1, &CatSpineEventConfig::Sound2,
                                &CatSpineEventConfig::Sound3, &CatSpineEventConfig::Sound4};

} // namespace

List<std::string> CatSkins(bool withWound) {
    List<std::string> skins;
    const auto clothes = DataSetManager::GetPetInfo(0)->Clothes();
    for (const auto& [slot, id] : *clothes) {
        const std::string& skin = ShopDecorationConfig::At(id).Skin;
        // Clothes in different slots can share a skin, which is then listed once.
        if (!skins.Contains(skin)) skins.push_back(skin);
    }
    const uint32_t cat = DataSetManager::MyUser()->PetID;
    if (withWound && DataSetManager::IsCatInSpecial(cat)) skins.push_back(ShopCatsConfig::At(cat).Wound_Skin);
    return skins;
}

uint32_t DrawOne(const List<uint32_t>& ids) {
    // The list must not be empty, as there would be no id to return.
    return ids[Random::Range(0, ids.Count())];
}

Ref<Playback> CatActor::PlayRow(int index, uint32_t id, bool loop) {
    // Set before the name is looked at, so PlayId also reports a row that has no animation to
    // play.
    playId = id;
    meowIndex = 0;
    const std::string& name = CatSpineEventConfig::At(id).Name;
    return name.empty() ? nullptr : Play(index, DataSetManager::CatNameEvent() + name, loop);
}

void CatActor::PlayCatMeow(const std::string& num) const {
    if (IsPlayCatAudio) AudioManager::PlayCat(num);
}

void CatActor::HandleEvent(const Playback&, const Cue& event) {
    if (event.Name == "meow") Meow();
}

void CatActor::OnStart() {
    State().EventRaised.Add({this, &CatActor::HandleEvent});
}

void CatActor::Meow() {
    // The table has four lists, so a fifth meow since the last PlayRow is logged and makes no
    // sound.
    if (std::cmp_greater_equal(meowIndex, SoundLists.size()))
        return Console::Log(
            fmt::format("CAT SOUND PLAY  {}, index: {}", State().Current(0)->AnimationName(), meowIndex));

    const CatSpineEventConfig* row = CatSpineEventConfig::GetConfig(playId);
    if (!row) return;
    const List<std::string>& sounds = row->*SoundLists[meowIndex];
    if (sounds.empty()) return;
    PlayCatMeow(sounds[Random::Range(0, sounds.Count())]);
    // Counts on even while the audio is switched off, so later cues still draw from their own
    // list.
    ++meowIndex;
}

} // namespace Tamberlis
