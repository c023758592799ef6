/*
 * Descrambles the head of a package entry while it is read, with a key worked out from the entry's
 * offset and length.
 */
#include "Scripts/Core/FileSystem/Package/EncryptedStream.h"

namespace Tamberlis::inline FileSystem {
namespace {

constexpr int32_t LengthKey = 0xA7;
constexpr uint32_t WordKey = 0x9B05688C;
constexpr uint32_t WordAddend = 0x6A09E667;

} // namespace

// The remainder lies between -511 and 511, so adding 512 gives 1 to 1023, and clearing the low
// three bits gives 0 to 1016. At 0 nothing is scrambled.
Encrypter::Encrypter(int32_t key)
    : length(((key ^ LengthKey) % 512 + 512) & ~7), word((static_cast<uint32_t>(key) ^ WordKey) + WordAddend) {}

void Encrypter::Decrypt(std::span<uint8_t> data, int64_t position) const {
    for (uint8_t& byte : data) {
        if (position >= length) break;
        // The key byte follows from the position in the entry, so reads may be split anywhere.
        byte ^= BytesOf(word)[static_cast<size_t>(position++) % sizeof word];
    }
}

EncryptedStream::EncryptedStream(Ref<Stream> stream, int64_t offset, int64_t length, bool leaveOpen)
    : SubReadOnlyStream(std::move(stream), offset, length, leaveOpen), encrypter(CalculateKey(offset, length)) {}

// Offset 3 and length 5 give a = 6, b = 10 and (100 + 6) / 2 = 53; swapped, they give (100 + 10 +
// 6) / 2 = 58. Large values wrap, and the low 32 bits are kept.
int32_t EncryptedStream::CalculateKey(int64_t offset, int64_t length) {
    uint64_t a = 2 * static_cast<uint64_t>(offset), b = 2 * static_cast<uint64_t>(length);
    return static_cast<int32_t>((a < b ? b * b + a : a * a + a + b) / 2);
}

size_t EncryptedStream::Read(std::span<uint8_t> buffer) {
    // Taken before the read moves it.
    int64_t start = Position();
    size_t count = SubReadOnlyStream::Read(buffer);
    encrypter.Decrypt(buffer.first(count), start);
    return count;
}

} // namespace Tamberlis::inline FileSystem
