/*
 * Turns a config container into a readable table. Decode checks the header, descrambles the
 * payload in place, decompresses it and compares the size with the declared one;
 * LoadConfigBytesAsync does this on a pool thread.
 */
#include "Scripts/Core/FileSystem/ConfigLoader.h"

#include "Platform/Device/AppFiles.h"
#include "Platform/Device/Files.h"
#include "Platform/Tasks/ThreadPool.h"
#include "Scripts/Core/FileSystem/Zstd.h"

namespace Tamberlis::inline FileSystem {
namespace {

constexpr size_t HeaderSize = 8;
constexpr int32_t ScrambleKey = 0x6B1B0CA7;
constexpr const char* InvalidBinary = "Invalid Config Binary";

} // namespace

Task<Ref<ConfigBinary>> ConfigLoader::LoadConfigBytesAsync(std::string path) {
    co_return co_await RunOnPool([file = AppFiles::Locate(path)] { return Decode(ReadFile(file)); });
}

Ref<ConfigBinary> ConfigLoader::Decode(Bytes container) {
    if (container.size() < HeaderSize) throw Failure(InvalidBinary);
    ByteReader header(container);
    if (header.Read<int32_t>() != MAGIC) throw Failure("Invalid Config Magic");
    auto length = header.Read<int32_t>();
    // Must come before the cast to size_t below, which would turn a negative length into a huge
    // limit.
    if (length < 0) throw Failure(InvalidBinary);

    auto payload = std::span(container).subspan(HeaderSize);
    Scramble(payload, length);
    Bytes table = Zstd::DecompressAtMost(payload, static_cast<size_t>(length));
    // The declared length caps the decompression; this refuses a table that comes out shorter.
    if (std::ssize(table) != length) throw Failure(InvalidBinary);
    return New<ConfigBinary>(std::move(table));
}

void ConfigLoader::Scramble(std::span<uint8_t> payload, int32_t decodedLength) {
    // Tables of different lengths get different keys.
    const int32_t key = decodedLength ^ ScrambleKey;
    // The four key bytes repeat, so payload byte 5 meets key byte 1. Applying the same XOR twice
    // restores the data, which is why one method serves both directions.
    for (size_t i = 0; i < payload.size(); ++i) payload[i] ^= BytesOf(key)[i % sizeof key];
}

} // namespace Tamberlis::inline FileSystem
