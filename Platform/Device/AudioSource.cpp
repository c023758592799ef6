/*
 * Works out where a clip stands from the real-time clock: `position` is where it stood at `since`,
 * so no frame has to advance it. Play, SetTime and UnPause restart through PlayFrom, which sets
 * that pair and asks the current output for a voice; Stop and Pause drop the voice. Without an
 * output the state runs on in silence.
 */
#include "Platform/Device/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "Platform/Scene/Fields.h"
#include "Platform/Tasks/FrameLoop.h"

namespace Tamberlis {

void AudioSource::SetClip(Ref<AudioClip> value) {
    // Comes before the change, since IsPlaying measures against the clip's length.
    Stop();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    if (voice) voice->SetGain(Gain());
}

void AudioSource::SetOutputGroup(Ref<AudioMixerGroup> value) {
    group = std::move(value);
    // Passes the new group's gain to a voice that is already sounding.
    SetVolume(volume);
}

double AudioSource::Elapsed() const {
    return position + FrameLoop::Time(TimeKind::Real) - since;
}

bool AudioSource::IsPlaying() const {
    return state == State::Playing && (looping || Elapsed() < clip->Length());
}

float AudioSource::Time() const {
    if (state == State::Paused) return static_cast<float>(position);
    // A looping clip of 4 seconds that began 10 seconds ago stands at 2.
    return IsPlaying() ? static_cast<float>(std::fmod(Elapsed(), clip->Length())) : 0;
}

void AudioSource::SetTime(float seconds) {
    if (!clip) return;
    const double target = std::clamp(seconds, 0.0f, clip->Length());
    if (IsPlaying()) PlayFrom(target);
    if (state == State::Paused) position = target;
}

void AudioSource::Play() {
    looping = loop;
    if (clip) PlayFrom(0);
}

void AudioSource::PlayFrom(double seconds) {
    state = State::Playing;
    position = seconds;
    since = FrameLoop::Time(TimeKind::Real);
    const Ref<AudioOutput> output = AudioOutput::Current();
    // A clip that does not loop and starts at its very end is already over, so it gets no voice.
    voice = output && IsPlaying() ? output->Start(*clip, Time(), looping, Gain()) : nullptr;
}

void AudioSource::Stop() {
    state = State::Stopped;
    voice = nullptr;
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    // Read before the state changes, because Time gives the stored position once paused.
    position = Time();
    state = State::Paused;
    voice = nullptr;
}

void AudioSource::UnPause() {
    if (state == State::Paused) PlayFrom(position);
}

void AudioSource::Describe(Fields& fields) {
    fields.Add("clip", clip).Add("volume", volume).Add("loop", loop).Add("playOnStart", playOnStart);
}

void AudioSource::OnEnable() {
    if (playOnStart) Play();
}

} // namespace Tamberlis
