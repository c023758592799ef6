/*
 * Maps sound names to sinks and forwards operations on a handle to the sink of that name. The map,
 * the sound switch and the mixer routing live in one Channels object per run. Playing a clip first
 * allocates a sink under the clip's name, then starts it; when the sink is disposed of, its
 * callback takes the entry out, which is what makes a handle invalid. Init has to run before the
 * stored switch counts, since the switch is off until then.
 */
#include "Scripts/Core/Audio/AudioUtils.h"

#include "Platform/Assets/BuiltInResources.h"
#include "Platform/Base/Console.h"
#include "Platform/Base/RunState.h"
#include "Platform/Device/Preferences.h"
#include "Scripts/Core/Audio/Sink.h"
#include "Scripts/Core/Events/EventManager.h"

namespace Tamberlis::inline Audio {
namespace {

constexpr const char* SoundPreference = "AudioStarSound";
constexpr int SoundSwitchedEvent = 3017;

// Building this runs Sink::Init, so the object that carries the sources exists before AllocHandle
// can ask Sink::New for a sink.
struct Channels {
    Channels() {
        // Without the map, sounds play unrouted rather than not at all.
        Console::Guard(
            [&] { GroupMap = ChannelGroupMap(*BuiltInResources::Load<AudioMixer>("AudioChannelGroupMap")); });
    }

    std::map<std::string, Ref<Sink>> Sinks;
    Handle<SceneObject> AudioObj = Sink::Init();
    ChannelGroupMap GroupMap;
    bool IsSound = false;
};

Channels& State() {
    return RunState<Channels>();
}

Sink& SinkOf(const AudioHandle& handle) {
    if (handle.Handle.empty()) throw ArgumentNull("handle");
    if (!AudioUtils::IsValid(handle)) throw Failure("Sink " + handle.Handle + " not found");
    return *State().Sinks.at(handle.Handle);
}

// Erasing drops the map's reference while the sink is still in Dispose, which holds one of its own
// until the sink is in the pool.
void OnSinkDisposed(Sink& sink) {
    State().Sinks.erase(sink.Handle());
}

} // namespace

void AudioUtils::Init() {
    // A missing preference reads as 1 and so means on; a stored number other than 1 means off.
    State().IsSound = Preferences::GetInt(SoundPreference, 1) == 1;
}

bool AudioUtils::IsSound() {
    return State().IsSound;
}

void AudioUtils::SetAudioSound() {
    State().IsSound = !IsSound();
    Preferences::SetInt(SoundPreference, IsSound() ? 1 : 0);
    // Sent last, so that a listener that asks IsSound gets the new value.
    EventManager::Send(SoundSwitchedEvent);
}

AudioHandle AudioUtils::Play(Ref<AudioClip> clip, ChannelGroup channelGroup, float fadein, bool isLoop,
                             bool autoCleanup) {
    const AudioHandle handle = AllocHandle(clip->Name());
    Play(handle, clip, channelGroup, fadein, isLoop, autoCleanup);
    // Started and then paused, not skipped, so UnPause can still let it be heard. Only Bgm itself
    // is exempt: Bgm0 to Bgm9 start paused too.
    if (channelGroup != ChannelGroup::Bgm && !IsSound()) Pause(handle);
    return handle;
}

void AudioUtils::Play(const AudioHandle& handle, Ref<AudioClip> clip, ChannelGroup channelGroup, float fadein,
                      bool isLoop, bool autoCleanup) {
    // The handle must already have a sink, and the sound switch is not consulted here.
    SinkOf(handle).Play(std::move(clip), State().GroupMap.GetMixerGroup(channelGroup), fadein, isLoop, autoCleanup);
}

void AudioUtils::Stop(const AudioHandle& handle, float fadeout) {
    SinkOf(handle).Stop(fadeout);
}

void AudioUtils::Pause(const AudioHandle& handle) {
    SinkOf(handle).Pause();
}

void AudioUtils::UnPause(const AudioHandle& handle) {
    SinkOf(handle).UnPause();
}

bool AudioUtils::IsValid(const AudioHandle& handle) {
    return !handle.Handle.empty() && State().Sinks.contains(handle.Handle);
}

bool AudioUtils::IsPlaying(const AudioHandle& handle) {
    return SinkOf(handle).Source().IsPlaying();
}

Ref<AudioClip> AudioUtils::GetClip(const AudioHandle& handle) {
    return SinkOf(handle).Source().Clip();
}

float AudioUtils::GetVolume(const AudioHandle& handle) {
    return SinkOf(handle).Source().Volume();
}

void AudioUtils::SetVolume(const AudioHandle& handle, float volume) {
    SinkOf(handle).Source().SetVolume(volume);
}

float AudioUtils::GetTime(const AudioHandle& handle) {
    return SinkOf(handle).Source().Time();
}

void AudioUtils::SetTime(const AudioHandle& handle, float time) {
    SinkOf(handle).Source().SetTime(time);
}

float AudioUtils::GetNormalizedTime(const AudioHandle& handle) {
    // Needs a sink that was given a clip, which AllocHandle alone does not do. At 3 seconds into a
    // clip of 12 the result is 0.25.
    return GetTime(handle) / GetClip(handle)->Length();
}

void AudioUtils::SetNormalizedTime(const AudioHandle& handle, float time) {
    SetTime(handle, GetClip(handle)->Length() * time);
}

bool AudioUtils::GetAutoCleanup(const AudioHandle& handle) {
    return SinkOf(handle).AutoCleanup();
}

void AudioUtils::SetAutoCleanup(const AudioHandle& handle, bool autoCleanup) {
    // Switched on for a sink that is neither paused nor playing, this ends the handle at the next
    // frame.
    SinkOf(handle).SetAutoCleanup(autoCleanup);
}

Handle<SceneObject> AudioUtils::GetAudioObj() {
    return State().AudioObj;
}

AudioHandle AudioUtils::AllocHandle(const std::string& key) {
    if (!State().Sinks.contains(key)) {
        const Ref<Sink> sink = Sink::New(key);
        // Without the callback the map would go on naming a sink that has returned to the pool.
        sink->OnDisposed = OnSinkDisposed;
        State().Sinks[key] = sink;
    }
    return {key};
}

} // namespace Tamberlis::inline Audio
