#pragma once

#include <string>

#include "Platform/Base/ByteReader.h"

namespace Tamberlis::inline FileSystem {

/// Reads the layout of tables, the manifest and package indexes, in which every value starts at a multiple of four
/// bytes. The bytes must outlive the reader; reading past their end raises InvalidData.
class AlignedUnsafeMemoryStreamReader {
public:
    static constexpr size_t LongestString = 65534;

    explicit AlignedUnsafeMemoryStreamReader(ByteView bytes) : reader(bytes) {}

    void CheckSize(size_t size) const {
        if (size > reader.Remaining()) throw InvalidData("The data ends too early.");
    }

    int32_t ReadInt() { return ReadStruct<int32_t>(); }
    uint32_t ReadUInt() { return ReadStruct<uint32_t>(); }
    int64_t ReadLong() { return ReadStruct<int64_t>(); }
    uint64_t ReadULong() { return ReadStruct<uint64_t>(); }
    float ReadFloat() { return ReadStruct<float>(); }
    bool ReadBool() { return ReadInt() != 0; }

    std::string ReadString() {
        CheckSize(2);
        size_t length = reader.Read<uint16_t>();
        if (length > LongestString)
            throw InvalidData("A text is longer than " + std::to_string(LongestString) + " bytes.");
        return AsText(Take(Aligned(2 + length) - 2).first(length));
    }

    /// Reads how many values follow; a count that the remaining bytes cannot hold is invalid data.
    size_t ReadCount() {
        size_t count = ReadUInt();
        CheckSize(count * 4);
        return count;
    }

    template <class T>
    T ReadStruct() {
        return ByteReader(Take(Aligned(sizeof(T)))).template Read<T>();
    }

private:
    static constexpr size_t Aligned(size_t size) { return (size + 3) / 4 * 4; }

    ByteView Take(size_t size) {
        CheckSize(size);
        return reader.Take(size);
    }

    ByteReader reader;
};

} // namespace Tamberlis::inline FileSystem
