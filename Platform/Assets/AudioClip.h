#pragma once

#include "Platform/Assets/Asset.h"

namespace Tamberlis {

/// A sound of one channel, stored as a WAV file of 16-bit samples.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view Kind = "sound";

    AudioClip(int sampleRate, std::vector<int16_t> samples) : sampleRate(sampleRate), samples(std::move(samples)) {}
    static Ref<AudioClip> Decode(const AssetData& data);
    Bytes Encode() const;

    int SampleRate() const { return sampleRate; }
    const std::vector<int16_t>& Samples() const { return samples; }

    /// In seconds.
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }

private:
    int sampleRate;
    std::vector<int16_t> samples;
};

} // namespace Tamberlis
