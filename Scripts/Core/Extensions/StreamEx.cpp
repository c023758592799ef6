/*
 * Reads the rest of a stream into memory, with one read into a sized buffer if the stream can seek
 * and piece by piece until a read gives zero bytes if it cannot.
 */
#include "Scripts/Core/Extensions/StreamEx.h"

#include <algorithm>

#include "Platform/Tasks/ThreadPool.h"

namespace Tamberlis::inline Extend {
namespace {

Bytes ReadInPieces(Stream& stream) {
    Bytes bytes;
    std::array<uint8_t, 2048> piece;
    while (const size_t count = stream.Read(piece)) Append(bytes, ByteView(piece).first(count));
    return bytes;
}

} // namespace

Task<size_t> StreamEx::ReadAsync(Ref<Stream> stream, Ref<Bytes> bytes) {
    // The lambda copies both Refs, so the stream and the buffer stay alive until the pool has run
    // it.
    return RunOnPool([=] { return Read(*stream, *bytes); });
}

Bytes StreamEx::ReadToEnd(Stream& stream) {
    if (!stream.CanSeek()) return ReadInPieces(stream);
    // A position beyond the end would give a negative size; it counts as nothing left.
    const int64_t remaining = std::max<int64_t>(stream.Length() - stream.Position(), 0);
    if (remaining > INT32_MAX) throw OverflowError();
    Bytes bytes(static_cast<size_t>(remaining));
    bytes.resize(stream.Read(bytes));
    return bytes;
}

Task<Bytes> StreamEx::ReadToEndAsync(Ref<Stream> stream) {
    return RunOnPool([=] { return ReadToEnd(*stream); });
}

} // namespace Tamberlis::inline Extend
