/*
 * All decompression runs through one streaming loop that grows its output as data arrives and
 * stops at a limit. The forms without a length set no practical limit and insist that the last
 * frame is whole; the others accept whatever came out, and those with an exact length then pad it.
 * Stream forms first read the rest of the stream into memory, which the asynchronous ones do on
 * the pool as well.
 */
#include "Scripts/Core/FileSystem/Zstd.h"

#include <zstd.h>

#include <algorithm>
#include <memory>

#include "Platform/Base/Failure.h"
#include "Platform/Tasks/ThreadPool.h"
#include "Scripts/Core/Extensions/StreamEx.h"

namespace Tamberlis::inline FileSystem {
namespace {

size_t Checked(size_t result) {
    if (ZSTD_isError(result)) throw InvalidData(ZSTD_getErrorName(result));
    return result;
}

Bytes Consume(Stream& stream, bool leaveOpen) {
    Bytes rest = StreamEx::ReadToEnd(stream);
    if (!leaveOpen) stream.Dispose();
    return rest;
}

Bytes Padded(Bytes bytes, size_t length) {
    bytes.resize(length);
    return bytes;
}

struct Decoded {
    Bytes Output;
    // True at first, so that empty input decompresses to empty output and not to a failure.
    bool FrameEnded = true;
};

Decoded Decode(ByteView frame, size_t limit) {
    std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    ZSTD_inBuffer input{frame.data(), frame.size(), 0};
    Decoded decoded;
    size_t filled = 0;
    // Input may be used up while the decoder still holds output that had no room, so a full buffer
    // in an unfinished frame calls for another round.
    while (filled < limit && (input.pos < input.size || (!decoded.FrameEnded && filled == decoded.Output.size()))) {
        // A 100-byte frame gets 200 bytes of room, then 400, then 800, up to the limit.
        if (filled == decoded.Output.size()) decoded.Output.resize(std::min(limit, 2 * std::max(filled, frame.size())));
        ZSTD_outBuffer output{decoded.Output.data(), decoded.Output.size(), filled};
        // Zero means that a frame is complete and flushed; input left after it starts another
        // frame, whose output is appended.
        decoded.FrameEnded = Checked(ZSTD_decompressStream(context.get(), &output, &input)) == 0;
        filled = output.pos;
    }
    decoded.Output.resize(filled);
    return decoded;
}

} // namespace

Bytes Zstd::Compress(ByteView bytes) {
    Bytes frame(ZSTD_compressBound(bytes.size()));
    frame.resize(Checked(ZSTD_compress(frame.data(), frame.size(), bytes.data(), bytes.size(), ZSTD_maxCLevel())));
    return frame;
}

Bytes Zstd::Compress(Stream& stream, bool leaveOpen) {
    return Compress(Consume(stream, leaveOpen));
}

Bytes Zstd::Decompress(ByteView frame) {
    Decoded decoded = Decode(frame, SIZE_MAX);
    if (!decoded.FrameEnded) throw InvalidData("The compressed data ends too early.");
    return std::move(decoded.Output);
}

Bytes Zstd::Decompress(Stream& stream, bool leaveOpen) {
    return Decompress(Consume(stream, leaveOpen));
}

Task<Bytes> Zstd::DecompressAsync(Ref<Stream> stream, bool leaveOpen) {
    // The copied Ref keeps the stream alive until the pool is done with it.
    return RunOnPool([=] { return Decompress(*stream, leaveOpen); });
}

Bytes Zstd::Decompress(ByteView frame, size_t outputLength) {
    return Padded(DecompressAtMost(frame, outputLength), outputLength);
}

Bytes Zstd::Decompress(Stream& stream, size_t outputLength, bool leaveOpen, bool magicless) {
    return Padded(DecompressAtMost(Consume(stream, leaveOpen), outputLength, magicless), outputLength);
}

Task<Bytes> Zstd::DecompressAsync(Ref<Stream> stream, size_t outputLength, bool leaveOpen, bool magicless) {
    return RunOnPool([=] { return Decompress(*stream, outputLength, leaveOpen, magicless); });
}

Bytes Zstd::DecompressAtMost(ByteView frame, size_t limit, bool magicless) {
    if (!magicless) return Decode(frame, limit).Output;
    // The library reads magicless frames only through its unstable interface.
    Bytes whole;
    Append(whole, BytesOf(MAGICNUMBER));
    Append(whole, frame);
    return Decode(whole, limit).Output;
}

} // namespace Tamberlis::inline FileSystem
