#pragma once

#include <memory>

#include "Platform/Assets/AudioClip.h"

namespace Tamberlis {

/// A clip that is sounding; it falls silent when this is destroyed.
class AudioVoice {
public:
    virtual ~AudioVoice() = default;
    virtual void SetGain(float gain) = 0;
};

/// The loudspeaker. It only makes the sound: where a clip stands, and when it ends, follows from frame time alone.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Starts the clip so many seconds in; null when it cannot be played.
    virtual std::unique_ptr<AudioVoice> Start(const AudioClip& clip, float seconds, bool loop, float gain) = 0;

    /// The output of this run. With none, as at first, the app is silent.
    static Ref<AudioOutput> Current();
    static void Use(Ref<AudioOutput> output);
};

} // namespace Tamberlis
