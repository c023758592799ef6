#pragma once

#include <string>

#include "Platform/Assets/AudioClip.h"
#include "Platform/Device/AudioSource.h"
#include "Platform/Tasks/Task.h"
#include "Scripts/Core/Audio/AudioUtils.h"

namespace Tamberlis::inline Logic {

/// The game's music, effects and voice lines. One of each plays at a time: a new one cuts off the one before it.
class AudioManager {
public:
    enum class VoiceType { Boy, Cat };
    /// The type ids of the three kinds of sound; any other id means the music.
    enum TypeId { Music, Effect, Voice };

    /// Reads the music switch from the preferences.
    static void Init();
    static bool GetAudioMusic();
    /// Flips and stores the music switch, and pauses or resumes the music.
    static void SetAudioMusic();

    static AudioHandle GetAudioType(int typeId);
    static void PauseBGM(int typeId = Music);
    static void ResumeBGM(int typeId = Music);
    static void StopBGM(float fadeout = 0);
    static bool IsBGMPlaying();

    /// With the switch off the music starts paused.
    static void PlayBGM(const std::string& name, float fadein = 0);
    /// This one does not look at the switch.
    static void PlayBGM(const Ref<AudioClip>& clip, float fadein = 0);
    static void PlayUI(const std::string& name);
    static void PlayCat(const std::string& name);
    /// Ends when the line has started.
    static Task<> PlayNPC(std::string name);
    /// The source of the last voice line, or none.
    static Handle<AudioSource> GetAudioSound();

    static Task<Ref<AudioClip>> LoadVoice(const std::string& name) {
        return LoadSound("res/sounds/voice/" + name, VoiceType::Boy);
    }
    static Task<Ref<AudioClip>> LoadCatMeow(const std::string& name) {
        return LoadSound("res/sounds/cat/" + name, VoiceType::Cat);
    }
    static Task<Ref<AudioClip>> LoadSound(std::string path, VoiceType type);
};

} // namespace Tamberlis::inline Logic
