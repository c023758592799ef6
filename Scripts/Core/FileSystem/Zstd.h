#pragma once

#include "Platform/Base/Bytes.h"
#include "Platform/Base/Ref.h"
#include "Platform/Device/Stream.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis::inline FileSystem {

/// Compression in the zstd format. A damaged frame raises InvalidData. The forms that take a stream read the
/// rest of it and dispose of it unless `leaveOpen`; a `magicless` frame lacks its first four bytes.
class Zstd {
public:
    static constexpr uint32_t MAGICNUMBER = 0xFD2FB528;

    /// One frame, at the highest level.
    static Bytes Compress(ByteView bytes);
    static Bytes Compress(Stream& stream, bool leaveOpen);

    static Bytes Decompress(ByteView frame);
    static Bytes Decompress(Stream& stream, bool leaveOpen);
    static Task<Bytes> DecompressAsync(Ref<Stream> stream, bool leaveOpen);

    /// Exactly `outputLength` bytes: a longer frame is cut, and a shorter one is followed by zeros.
    static Bytes Decompress(ByteView frame, size_t outputLength);
    static Bytes Decompress(Stream& stream, size_t outputLength, bool leaveOpen, bool magicless);
    static Task<Bytes> DecompressAsync(Ref<Stream> stream, size_t outputLength, bool leaveOpen, bool magicless);

    /// What the frame yields, up to `limit` bytes. Memory is taken only as bytes arrive, so the limit may come from
    /// a damaged file.
    static Bytes DecompressAtMost(ByteView frame, size_t limit, bool magicless = false);
};

} // namespace Tamberlis::inline FileSystem
