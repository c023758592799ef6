/*
 * Lets a skeleton speak along with a sound that is already playing. Say sets pose and look, then
 * polls the sound and has MoveMouth choose a mouth by loudness, until the sound ends, StopSaying
 * is called or another line begins.
 */
#include "Scripts/Actors/BoySpine.h"

#include <algorithm>
#include <utility>

#include "Platform/Base/Console.h"
#include "Platform/Base/Format.h"
#include "Platform/Tasks/Waits.h"
#include "Scripts/Game/Services/AudioManager.h"

namespace Tamberlis {
namespace {

constexpr float Speed = 1.4f;
constexpr float SecondsPerSample = 1.1f;
constexpr double SecondsPerMouth = 0.5;

} // namespace

void BoySpine::Init() {
    SpineFunction::Init();
    if (HasState()) State().TimeScale = Speed;
}

Task<> BoySpine::Say(std::string act, std::string eye, List<std::string> mouth, Ref<List<float>> soundData) {
    if (!soundData) co_return Console::Error("SoundDataIsNull");
    StopSaying();
    dialogueSaying = true;
    // A newer line sets dialogueSaying again, so the flag alone would leave the older loop
    // running; its outdated number ends it.
    const int line = ++lines;
    SetIdlePlay(act);
    SetEyePlay(eye);
    audioSource = AudioManager::GetAudioSound();
    while (audioSource && dialogueSaying && line == lines) {
        if (!audioSource->IsPlaying()) co_return StopSaying();
        MoveMouth(mouth, *soundData);
        co_await Delay(SecondsPerMouth);
    }
}

void BoySpine::MoveMouth(const List<std::string>& mouth, const List<float>& soundData) {
    // At 2.5 seconds this gives sample 2, the third value.
    const auto sample = static_cast<int>(audioSource->Time() / SecondsPerSample);
    if (sample >= soundData.Count()) return;
    // Loudness 0.8 gives level 2, the second mouth; 0.2 would give 0 and is raised to 1.
    const int level = std::max(static_cast<int>(soundData[sample] * 3), 1);
    if (level > mouth.Count()) return Console::Error(Format("v2OutOfRange：{0}", level));
    SetMouthPlay(mouth[level - 1]);
}

void BoySpine::StopSaying() {
    // Without a line being spoken nothing happens, so a pose set by other means is kept.
    if (!std::exchange(dialogueSaying, false) || !HasState()) return;
    SetIdlePlay("stand");
    for (const Track track : {Spare, Eyes, Mouth}) Clear(track);
}

void BoySpine::PlayIfAble(Track track, const std::string& name, bool loop) {
    if (HasState()) Play(track, name, loop);
}

} // namespace Tamberlis
