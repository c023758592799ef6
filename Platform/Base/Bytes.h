#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tamberlis {

static_assert(std::endian::native == std::endian::little, "The file formats store values as they lie in memory.");

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

inline std::string AsText(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

/// The bytes of a plain value as it lies in memory.
template <class T>
    requires std::is_trivially_copyable_v<T>
ByteView BytesOf(const T& value) {
    return {reinterpret_cast<const uint8_t*>(&value), sizeof value};
}

inline void Append(Bytes& bytes, ByteView more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

/// Four letters as the little-endian number that opens a file.
constexpr int32_t FileMagic(const char (&letters)[5]) {
    return letters[0] | letters[1] << 8 | letters[2] << 16 | letters[3] << 24;
}

/// A quick 64-bit hash (FNV-1a) that tells changed or damaged data; it is no defence against forgery.
inline uint64_t Checksum(ByteView bytes) {
    uint64_t hash = 0xCBF29CE484222325;
    for (const uint8_t *at = bytes.data(), *end = at + bytes.size(); at != end; ++at)
        hash = (hash ^ *at) * 0x100000001B3;
    return hash;
}

} // namespace Tamberlis
