/*
 * Plays clips through OpenAL on the default device, with a buffer and a source of its own for each
 * voice. Open yields the Device only if both device and context could be made. Each Voice holds a
 * reference to its Device, so the context outlives the sources made in it.
 */
#include "Platform/Desktop/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "Platform/Base/Console.h"

namespace Tamberlis::Desktop {
namespace {

class Device final : public AudioOutput, public Shareable {
public:
    // The context is made from the device, so the fields must stay declared in this order.
    Device() : device(alcOpenDevice(nullptr)), context(device ? alcCreateContext(device, nullptr) : nullptr) {
        if (context) alcMakeContextCurrent(context);
    }

    ~Device() override {
        if (context) {
            // OpenAL does not destroy a context that is still current.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    bool IsOpen() const { return context != nullptr; }
    std::unique_ptr<AudioVoice> Start(const AudioClip& clip, float seconds, bool loop, float gain) override;

private:
    ALCdevice* device;
    ALCcontext* context;
};

class Voice final : public AudioVoice {
public:
    Voice(Ref<Device> device, const AudioClip& clip) : device(std::move(device)) {
        // The size is in bytes, two to a sample: 1000 samples make 2000. OpenAL copies them, so
        // the buffer does not depend on the clip afterwards.
        const auto size = static_cast<ALsizei>(clip.Samples().size() * sizeof(int16_t));
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, clip.Samples().data(), size, clip.SampleRate());
        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    }

    ~Voice() override {
        // The source goes first, because a buffer still attached to a source cannot be deleted.
        alDeleteSources(1, &source);
        alDeleteBuffers(1, &buffer);
    }

    void Play(float seconds, bool loop) {
        alSourcei(source, AL_LOOPING, loop);
        alSourcef(source, AL_SEC_OFFSET, seconds);
        alSourcePlay(source);
    }

    void SetGain(float gain) override { alSourcef(source, AL_GAIN, gain); }

private:
    /// Keeps the device open until its last voice is gone.
    Ref<Device> device;
    ALuint buffer = 0;
    ALuint source = 0;
};

std::unique_ptr<AudioVoice> Device::Start(const AudioClip& clip, float seconds, bool loop, float gain) {
    auto voice = std::make_unique<Voice>(Share(*this), clip);
    voice->SetGain(gain);
    voice->Play(seconds, loop);
    // OpenAL keeps an error until it is asked for, so one check at the end covers buffer, source
    // and playback. On failure the voice is destroyed here, and its source and buffer with it.
    return alGetError() == AL_NO_ERROR ? std::move(voice) : nullptr;
}

} // namespace

Ref<AudioOutput> OpenAlOutput::Open() {
    auto device = New<Device>();
    if (device->IsOpen()) return device;
    Console::Log("There is no sound device; Kibo stays silent.");
    return nullptr;
}

} // namespace Tamberlis::Desktop
