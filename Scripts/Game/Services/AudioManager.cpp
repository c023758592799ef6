/*
 * Plays the game's music, effects and voice lines through AudioUtils and remembers one handle for
 * each kind in the run's state. Named sounds are loaded first and started afterwards, so the sound
 * before keeps playing until its successor is ready. The music switch is read by Init, which must
 * run before the first named music, because the switch counts as off until then.
 */
#include "Scripts/Game/Services/AudioManager.h"

#include "Platform/Base/RunState.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Scene/SceneObject.h"
#include "Scripts/Core/FileSystem/ResourceMgr.h"

namespace Tamberlis::inline Logic {
namespace {

// The player's choice is stored under this key, so a changed key would bring back the default.
constexpr auto MusicKey = "AudioStar8Music";

struct Sounds {
    AudioHandle bgmHandle;
    bool IsMusic = false;
    AudioHandle effectHandle;
    AudioHandle NPCHandle;
};

Sounds& State() {
    return RunState<Sounds>();
}

bool IsPlaying(const AudioHandle& handle) {
    return AudioUtils::IsValid(handle) && AudioUtils::IsPlaying(handle);
}

// Callers give the path without its extension.
Task<Ref<AudioClip>> LoadClip(std::string path) {
    co_return (co_await ResourceMgr::Instance().Load<AudioClip>(path + ".wav")).Resource;
}

Task<> PlayMusic(std::string name, float fadein) {
    AudioManager::PlayBGM(co_await LoadClip("res/sounds/bgm/" + name), fadein);
    // Music is started and then paused instead of not being started at all. That leaves a valid
    // handle, which ResumeBGM can continue once the switch is turned on.
    if (!State().IsMusic) AudioManager::PauseBGM();
}

/// Plays a clip once in place of the last of its kind. Clips that are given one name share a player.
Task<> PlayOnce(Task<Ref<AudioClip>> loading, AudioHandle Sounds::* kind, std::string sharedName = {}) {
    // The handle is looked up only after this wait, so it is the current one, even if another
    // sound of the kind started in the meantime.
    const auto clip = co_await loading;
    auto& handle = State().*kind;
    if (IsPlaying(handle)) AudioUtils::Stop(handle);
    if (!sharedName.empty()) clip->SetName(sharedName);
    handle = AudioUtils::Play(clip);
}

} // namespace

void AudioManager::Init() {
    // With nothing stored the default of 1 applies, so music is on at first.
    State().IsMusic = Preferences::GetInt(MusicKey, 1) == 1;
}

bool AudioManager::GetAudioMusic() {
    return State().IsMusic;
}

void AudioManager::SetAudioMusic() {
    State().IsMusic = !State().IsMusic;
    // A handle that is not valid is ignored by both calls, so the switch can be flipped before
    // music has played.
    State().IsMusic ? ResumeBGM() : PauseBGM();
    Preferences::SetInt(MusicKey, State().IsMusic ? 1 : 0);
}

// The handle is returned by value, so a caller's copy does not follow when a new sound of that
// kind starts.
AudioHandle AudioManager::GetAudioType(int typeId) {
    if (typeId == Effect) return State().effectHandle;
    return typeId == Voice ? State().NPCHandle : State().bgmHandle;
}

void AudioManager::PauseBGM(int typeId) {
    if (const auto handle = GetAudioType(typeId); AudioUtils::IsValid(handle)) AudioUtils::Pause(handle);
}

void AudioManager::ResumeBGM(int typeId) {
    if (const auto handle = GetAudioType(typeId); AudioUtils::IsValid(handle)) AudioUtils::UnPause(handle);
}

void AudioManager::StopBGM(float fadeout) {
    if (AudioUtils::IsValid(State().bgmHandle)) AudioUtils::Stop(State().bgmHandle, fadeout);
}

bool AudioManager::IsBGMPlaying() {
    return IsPlaying(State().bgmHandle);
}

void AudioManager::PlayBGM(const std::string& name, float fadein) {
    PlayMusic(name, fadein).Forget();
}

void AudioManager::PlayBGM(const Ref<AudioClip>& clip, float fadein) {
    // The fade-in time also serves as the fade-out of the old music: with 2, one fades out over
    // the same span in which the other fades in.
    StopBGM(fadein);
    State().bgmHandle = AudioUtils::Play(clip, ChannelGroup::Bgm, fadein, /*isLoop=*/true);
}

void AudioManager::PlayUI(const std::string& name) {
    PlayOnce(LoadClip("res/sounds/ui/" + name), &Sounds::effectHandle).Forget();
}

void AudioManager::PlayCat(const std::string& name) {
    // Cat sounds share the handle of the interface sounds, so each cuts off the other.
    PlayOnce(LoadCatMeow(name), &Sounds::effectHandle, "cat").Forget();
}

// Unlike the effects, the task is handed to the caller, who can wait until the line has started.
Task<> AudioManager::PlayNPC(std::string name) {
    return PlayOnce(LoadVoice(name), &Sounds::NPCHandle, "npc");
}

// Looks through the sources on the audio object for the one whose clip bears the name held in the
// voice handle. The result is null when none does, so callers must check it.
Handle<AudioSource> AudioManager::GetAudioSound() {
    for (auto* source : AudioUtils::GetAudioObj()->GetComponents<AudioSource>()) {
        if (source->Clip() && source->Clip()->Name() == State().NPCHandle.Handle) return source;
    }
    return nullptr;
}

Task<Ref<AudioClip>> AudioManager::LoadSound(std::string path, VoiceType type) {
    // The type is only checked and has no influence on the path. As this is a coroutine, a wrong
    // type surfaces through the task.
    if (type != VoiceType::Boy && type != VoiceType::Cat) throw KeyNotFound(std::to_string(static_cast<int>(type)));
    co_return co_await LoadClip(path);
}

} // namespace Tamberlis::inline Logic
