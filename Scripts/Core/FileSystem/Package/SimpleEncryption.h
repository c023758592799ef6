#pragma once

#include "Platform/Base/Bytes.h"

namespace Tamberlis::inline FileSystem {

/// The scrambling of a package's header and index. It is part of the file format and keeps nothing secret.
class SimpleEncryption {
public:
    static constexpr uint32_t MAIN_KEY = 0x3C6EF372;

    /// For 32-bit integers and enumerations.
    template <class T>
    static T EncodeInt(uint32_t key1, uint32_t key2, T value) {
        return std::bit_cast<T>((key1 & Mask) ^
                                ((key2 ^ ((key1 ^ std::bit_cast<uint32_t>(value)) + InnerAddend)) + OuterAddend));
    }

    template <class T>
    static T DecodeInt(uint32_t key1, uint32_t key2, T value) {
        return std::bit_cast<T>(
            key1 ^ ((key2 ^ ((std::bit_cast<uint32_t>(value) ^ (key1 & Mask)) - OuterAddend)) - InnerAddend));
    }

    /// Scrambles in place and returns the key that Decrypt needs.
    static int32_t Encrypt(std::span<uint8_t> data, int32_t eKey) {
        auto key = static_cast<uint32_t>(eKey);
        for (uint32_t fromEnd = 1; fromEnd <= data.size(); ++fromEnd) {
            uint8_t stored = data[data.size() - fromEnd] ^= static_cast<uint8_t>(key);
            key = (key - MAIN_KEY - fromEnd * stored) ^ stored;
        }
        return static_cast<int32_t>(key);
    }

    static void Decrypt(std::span<uint8_t> data, int32_t dKey) {
        auto key = static_cast<uint32_t>(dKey);
        for (size_t i = 0; i < data.size(); ++i) {
            key = (key ^ data[i]) + static_cast<uint32_t>(data.size() - i) * data[i] + MAIN_KEY;
            data[i] ^= static_cast<uint8_t>(key);
        }
    }

private:
    static constexpr uint32_t Mask = 0x5BE0CD19;
    static constexpr uint32_t OuterAddend = 0x1F83D9AB;
    static constexpr uint32_t InnerAddend = 0x510E527F;
};

} // namespace Tamberlis::inline FileSystem
