#pragma once

#include "Platform/Assets/AudioMixer.h"
#include "Platform/Device/AudioOutput.h"
#include "Platform/Scene/Component.h"

namespace Tamberlis {

/// Plays one clip at a time. Playing costs no frames: the position is worked out from real frame time when asked.
class AudioSource : public Component {
public:
    const Ref<AudioClip>& Clip() const { return clip; }
    /// Stops what is playing.
    void SetClip(Ref<AudioClip> value);

    bool Loop() const { return loop; }
    /// Holds from the next Play on.
    void SetLoop(bool value) { loop = value; }

    float Volume() const { return volume; }
    /// Is kept between 0 and 1.
    void SetVolume(float value);

    const Ref<AudioMixerGroup>& OutputGroup() const { return group; }
    void SetOutputGroup(Ref<AudioMixerGroup> value);

    /// Whether it plays whenever it is enabled; on at first.
    void SetPlayOnStart(bool value) { playOnStart = value; }

    /// False while paused, and once a clip that does not loop has ended.
    bool IsPlaying() const;

    /// The position in seconds; 0 when stopped or ended.
    float Time() const;
    void SetTime(float seconds);

    /// Plays from the beginning; without a clip nothing happens.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    void PlayFrom(double seconds);
    double Elapsed() const;
    float Gain() const { return volume * (group ? group->Volume : 1); }

    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> group;
    float volume = 1;
    bool loop = false;
    bool playOnStart = true;

    State state = State::Stopped;
    bool looping = false;
    /// The position at the real time `since`.
    double position = 0;
    double since = 0;
    std::unique_ptr<AudioVoice> voice;
};

} // namespace Tamberlis
