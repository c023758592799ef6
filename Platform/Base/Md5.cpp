/*
 * Pads a copy of the message to whole 64-byte blocks, then folds each block in turn into a
 * four-word state whose bytes are the digest. Each block starts from the state the previous one
 * left, so the order matters.
 */
#include "Platform/Base/Md5.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>

namespace Tamberlis {
namespace {

using State = std::array<uint32_t, 4>;

constexpr size_t BlockSize = 64;

/// What step `i` mixes in from the state, and which word of the block goes with it.
std::pair<uint32_t, size_t> Mix(size_t i, uint32_t b, uint32_t c, uint32_t d) {
    // Sixteen steps share one formula, and each formula walks the block in its own order. Step 17,
    // for example, takes word (5 * 17 + 1) % 16 = 6.
    switch (i / 16) {
        case 0: return {(b & c) | (~b & d), i};
        case 1: return {(d & b) | (~d & c), (5 * i + 1) % 16};
        case 2: return {b ^ c ^ d, (3 * i + 5) % 16};
        default: return {c ^ (b | ~d), (7 * i) % 16};
    }
}

State Absorb(State state, const uint8_t* block) {
    constexpr int Shifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
    uint32_t words[16];
    // Words are read in the machine's own byte order, which is the order MD5 defines on
    // little-endian machines.
    std::memcpy(words, block, BlockSize);
    auto [a, b, c, d] = state;
    for (size_t i = 0; i < 64; ++i) {
        auto [mixed, word] = Mix(i, b, c, d);
        // The step's constant is the whole part of 2^32 * |sin(i + 1)|, with the angle in radians.
        auto sine = static_cast<uint32_t>(std::ldexp(std::abs(std::sin(double(i + 1))), 32));
        uint32_t next = b + std::rotl(a + mixed + sine + words[word], Shifts[i / 16][i % 4]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    // The words wrap modulo 2^32, as MD5 requires.
    return {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

} // namespace

Md5Digest Md5(ByteView data) {
    Bytes padded(data.begin(), data.end());
    // The marker byte is added even when the length already fits. A 3-byte message gets it and 52
    // zeros to reach 56 bytes, leaving 8 for the length, while a 56-byte message runs to a second
    // block.
    padded.push_back(0x80);
    while (padded.size() % BlockSize != BlockSize - sizeof(uint64_t)) padded.push_back(0);
    Append(padded, BytesOf(uint64_t{data.size()} * 8));

    State state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    for (size_t at = 0; at < padded.size(); at += BlockSize) state = Absorb(state, &padded[at]);
    return std::bit_cast<Md5Digest>(state);
}

std::string Md5Hex(std::string_view text) {
    return fmt::format("{:02x}", fmt::join(Md5(AsBytes(text)), ""));
}

} // namespace Tamberlis
