#pragma once

#include <array>

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/Ref.h"
#include "Platform/Device/Stream.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis::inline Extend {

class StreamEx {
public:
    static void Write(Stream& stream, ByteView bytes) { stream.Write(bytes); }
    static void Write(Stream& stream, int32_t value) { stream.Write(BytesOf(value)); }

    /// Reads at most as many bytes as there are in `bytes`, and gives the count.
    static size_t Read(Stream& stream, Bytes& bytes) { return stream.Read(bytes); }
    static Task<size_t> ReadAsync(Ref<Stream> stream, Ref<Bytes> bytes);

    /// Reads a plain structure as it lies in memory; a stream that ends within it raises InvalidData.
    template <class TStruct>
    static TStruct ReadStruct(Stream& stream) {
        std::array<uint8_t, sizeof(TStruct)> buffer;
        const size_t count = stream.Read(buffer);
        return ByteReader(ByteView(buffer).first(count)).Read<TStruct>();
    }

    /// The rest of the stream; more than a signed 32-bit count holds raises OverflowError.
    static Bytes ReadToEnd(Stream& stream);
    static Task<Bytes> ReadToEndAsync(Ref<Stream> stream);
};

} // namespace Tamberlis::inline Extend
