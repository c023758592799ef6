/*
 * Converts between WAV files and samples in memory, for one exact form: a 44-byte header followed
 * by 16-bit samples of one channel.
 */
#include "Platform/Assets/AudioClip.h"

#include "Platform/Base/ByteReader.h"

namespace Tamberlis {
namespace {

// Copied byte for byte from and to files, so the order and sizes of the fields are the format.
// Each field falls on its natural alignment, which leaves no padding. For one second at 44100
// samples, DataSize is 88200 and BytesPerSecond 88200; FileSize is 88236, since it leaves out its
// own 4 bytes and the 4 before it.
struct WaveHeader {
    WaveHeader(uint32_t sampleRate = 0, uint32_t dataSize = 0)
        : FileSize(dataSize + 36), SampleRate(sampleRate), BytesPerSecond(2 * sampleRate), DataSize(dataSize) {}

    bool operator==(const WaveHeader&) const = default;

    int32_t Riff = FileMagic("RIFF");
    uint32_t FileSize;
    int32_t Wave = FileMagic("WAVE");
    int32_t FormatChunk = FileMagic("fmt ");
    uint32_t FormatSize = 16;
    uint16_t Encoding = 1;
    uint16_t Channels = 1;
    uint32_t SampleRate;
    uint32_t BytesPerSecond;
    uint16_t BytesPerSample = 2;
    uint16_t BitsPerSample = 16;
    int32_t DataChunk = FileMagic("data");
    uint32_t DataSize;
};

} // namespace

Ref<AudioClip> AudioClip::Decode(const AssetData& data) {
    ByteReader reader(data.Content);
    const auto header = reader.Read<WaveHeader>();
    // Rebuilding the header from its own rate and data size checks all other fields in one
    // comparison. A rate of 0 is refused because Length divides by it.
    if (header != WaveHeader(header.SampleRate, header.DataSize) || header.SampleRate == 0 || header.DataSize < 2) {
        throw InvalidData("not a sound of one channel with 16-bit samples");
    }
    const ByteView stored = reader.Take(header.DataSize);
    // An odd last byte is dropped: 5 bytes give 2 samples.
    std::vector<int16_t> samples(stored.size() / 2);
    std::memcpy(samples.data(), stored.data(), samples.size() * 2);
    return New<AudioClip>(static_cast<int>(header.SampleRate), std::move(samples));
}

Bytes AudioClip::Encode() const {
    const ByteView stored(reinterpret_cast<const uint8_t*>(samples.data()), samples.size() * 2);
    Bytes file;
    Append(file, BytesOf(WaveHeader(static_cast<uint32_t>(sampleRate), static_cast<uint32_t>(stored.size()))));
    Append(file, stored);
    return file;
}

} // namespace Tamberlis
