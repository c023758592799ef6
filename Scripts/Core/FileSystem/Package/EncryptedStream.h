#pragma once

#include "Scripts/Core/FileSystem/Package/SubReadOnlyStream.h"

namespace Tamberlis::inline FileSystem {

/// The scrambling of the head of a package entry, which is its own inverse.
class Encrypter {
public:
    explicit Encrypter(int32_t key);

    /// The size of the head: a multiple of 8, at most 1016.
    int32_t Length() const { return length; }

    /// Descrambles what lies in the head of `data`, which starts at `position` of the entry.
    void Decrypt(std::span<uint8_t> data, int64_t position = 0) const;

private:
    int32_t length;
    uint32_t word;
};

/// A window on a package entry whose head is scrambled; it reads as the plain entry.
class EncryptedStream : public SubReadOnlyStream {
public:
    EncryptedStream(Ref<Stream> stream, int64_t offset, int64_t length, bool leaveOpen = false);

    static int32_t CalculateKey(int64_t offset, int64_t length);

    size_t Read(std::span<uint8_t> buffer) override;

private:
    Encrypter encrypter;
};

} // namespace Tamberlis::inline FileSystem
