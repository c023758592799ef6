#pragma once

#include <string>

#include "Platform/Device/AudioSource.h"
#include "Platform/Scene/SceneObject.h"
#include "Scripts/Core/Audio/ChannelGroup.h"

namespace Tamberlis::inline Audio {

/// Names a sound: the name of the clip that was played. It is empty until one was.
struct AudioHandle {
    std::string Handle;

    bool operator==(const AudioHandle&) const = default;
};

/// Plays clips on channel groups. Each clip name has one player, so playing a clip again restarts it. An operation on
/// a handle that is not valid raises a failure.
class AudioUtils {
public:
    /// Reads the sound switch from the preferences.
    static void Init();

    /// While the switch is off, a new sound outside the group Bgm starts paused.
    static bool IsSound();
    static bool GetAudioSound() { return IsSound(); }
    /// Flips and stores the switch, and announces it. Sounds that are playing go on.
    static void SetAudioSound();

    /// With `autoCleanup` the handle stops being valid when the sound has ended.
    static AudioHandle Play(Ref<AudioClip> clip, ChannelGroup channelGroup = ChannelGroup::Default, float fadein = 0,
                            bool isLoop = false, bool autoCleanup = false);
    static void Play(const AudioHandle& handle, Ref<AudioClip> clip, ChannelGroup channelGroup, float fadein,
                     bool isLoop, bool autoCleanup);
    static void Stop(const AudioHandle& handle, float fadeout = 0);
    static void Pause(const AudioHandle& handle);
    static void UnPause(const AudioHandle& handle);

    static bool IsValid(const AudioHandle& handle);
    static bool IsPlaying(const AudioHandle& handle);
    static Ref<AudioClip> GetClip(const AudioHandle& handle);

    static float GetVolume(const AudioHandle& handle);
    static void SetVolume(const AudioHandle& handle, float volume);

    /// In seconds, and as a fraction of the clip.
    static float GetTime(const AudioHandle& handle);
    static void SetTime(const AudioHandle& handle, float time);
    static float GetNormalizedTime(const AudioHandle& handle);
    static void SetNormalizedTime(const AudioHandle& handle, float time);

    static bool GetAutoCleanup(const AudioHandle& handle);
    static void SetAutoCleanup(const AudioHandle& handle, bool autoCleanup);

    /// The object that carries every player's AudioSource.
    static Handle<SceneObject> GetAudioObj();

    /// Gives the key a player unless it has one.
    static AudioHandle AllocHandle(const std::string& key);
};

} // namespace Tamberlis::inline Audio
