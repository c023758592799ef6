#pragma once

#include <cstdint>
#include <string>

#include "Scripts/Actors/SpineFunction.h"

namespace Tamberlis {

/// The skins of the current cat's clothes, each once, and last that of its wound while that is fresh.
List<std::string> CatSkins(bool withWound = true);

/// Any one of the ids.
uint32_t DrawOne(const List<uint32_t>& ids);

/// A cat that plays the rows of the cat animation table, and meows at their keyframes while it is active.
class CatActor : public SpineFunction {
public:
    /// Plays the row's animation in the current cat's present form; none for a row without a name.
    Ref<Playback> PlayRow(int index, uint32_t id, bool loop);
    void PlayCatMeow(const std::string& num) const;
    virtual void HandleEvent(const Playback& entry, const Cue& event);

    /// The row that was started last.
    uint32_t PlayId() const { return playId; }

    bool IsPlayCatAudio = false;

protected:
    void OnEnable() override { IsPlayCatAudio = true; }
    void OnStart() override;
    void OnDisable() override { IsPlayCatAudio = false; }

private:
    void Meow();

    uint32_t playId = 0;
    int meowIndex = 0;
};

} // namespace Tamberlis
