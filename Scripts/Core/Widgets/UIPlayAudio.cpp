/*
 * Plays a clip on a click, on a toggle being switched on, or on enabling and again at an event.
 * The shared base keeps one handle, that of the latest sound, and its stopping works on that
 * handle.
 */
#include "Scripts/Core/Widgets/UIPlayAudio.h"

#include "Platform/Scene/Fields.h"
#include "Scripts/Core/Events/EventManager.h"

namespace Tamberlis::inline UI {

void UIPlayAudioBase::Play(ChannelGroup channelGroup, float fadein, bool isLoop) {
    // Must come before the handle is replaced. With allowOverlap the earlier sound plays on, and a
    // later Stop no longer reaches it.
    Pause();
    audioHandle = AudioUtils::Play(clip, channelGroup, fadein, isLoop);
}

void UIPlayAudioBase::Pause() {
    // Ends the sound for good; nothing here resumes it.
    if (!allowOverlap) Stop();
}

void UIPlayAudioBase::Describe(Fields& fields) {
    fields.Add("clip", clip)
        .Add("channel", channel)
        .Add("stopOnDisable", stopOnDisable)
        .Add("allowOverlap", allowOverlap);
}

void UIPlayAudioBase::OnDisable() {
    if (stopOnDisable) Stop();
}

void UIPlayAudioBase::Stop() {
    if (AudioUtils::IsValid(audioHandle) && AudioUtils::IsPlaying(audioHandle)) AudioUtils::Stop(audioHandle);
}

void UIPlayAudioOnClick::OnAwake() {
    button = GetComponent<Button>();
    button->Clicked.Add({this, &UIPlayAudioOnClick::OnClick});
}

void UIPlayAudioOnClick::OnDestroy() {
    // Takes off the same object and method pair that OnAwake added. The button may already be
    // gone.
    if (button) button->Clicked.Remove({this, &UIPlayAudioOnClick::OnClick});
}

void UIPlayAudioOnToggleClick::OnAwake() {
    toggle = GetComponent<Toggle>();
    toggle->ValueChanged.Add({this, &UIPlayAudioOnToggleClick::OnToggled});
}

void UIPlayAudioOnToggleClick::OnDestroy() {
    if (toggle) toggle->ValueChanged.Remove({this, &UIPlayAudioOnToggleClick::OnToggled});
}

void UIPlayAudioOnToggleClick::OnToggled(bool isOn) {
    if (isOn) Play();
}

void UIPlayAudioOnLoop::Describe(Fields& fields) {
    UIPlayAudioBase::Describe(fields);
    fields.Add("EventID", eventId);
}

void UIPlayAudioOnLoop::OnEnable() {
    // Starts the sound at once, without waiting for the first event.
    Restart({});
    EventManager::AddListener(eventId, {this, &UIPlayAudioOnLoop::Restart});
}

void UIPlayAudioOnLoop::OnDisable() {
    // The base OnDisable is not called, so allowOverlap decides here and not stopOnDisable.
    Pause();
    EventManager::RemoveListener(eventId, {this, &UIPlayAudioOnLoop::Restart});
}

} // namespace Tamberlis::inline UI
