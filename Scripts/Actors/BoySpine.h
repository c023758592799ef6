#pragma once

#include <string>

#include "Platform/Device/AudioSource.h"
#include "Scripts/Actors/SpineFunction.h"

namespace Tamberlis {

/// The shopkeeper. While a voice line plays he holds a pose and a look, and moves his mouth with its loudness.
/// Without a skeleton, nothing here plays anything.
class BoySpine : public SpineFunction {
public:
    void Init() override;

    /// Speaks the line that the voice channel plays, in place of any earlier one. `mouth` goes from quiet to loud,
    /// and each value of `soundData` is the loudness of 1.1 seconds.
    Task<> Say(std::string act, std::string eye, List<std::string> mouth, Ref<List<float>> soundData);
    void StopSaying();
    /// The mouth follows the voice by itself.
    void Speak(double /*mouthValue*/) {}

    void SetIdlePlay(const std::string& name) { PlayIfAble(Body, name, true); }
    void SetEyePlay(const std::string& name) { PlayIfAble(Eyes, name, true); }
    void SetMouthPlay(const std::string& name) { PlayIfAble(Mouth, name, false); }

private:
    enum Track { Body, Spare, Eyes, Mouth };

    void PlayIfAble(Track track, const std::string& name, bool loop);
    void MoveMouth(const List<std::string>& mouth, const List<float>& soundData);

    Handle<AudioSource> audioSource;
    bool dialogueSaying = false;
    /// Counts the lines, so that one that was replaced knows it.
    int lines = 0;
};

} // namespace Tamberlis
