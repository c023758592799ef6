/*
 * Builds a byte buffer in which each value starts at a multiple of four, since every write appends
 * its bytes and then zeros up to the next such offset. No types or names are stored, so a reader
 * has to take the values in the order of the writes.
 */
#pragma once

#include <stdexcept>

#include "Scripts/Core/FileSystem/AlignedUnsafeMemoryStreamReader.h"

namespace Tamberlis::Pack {

/// Writes what AlignedUnsafeMemoryStreamReader and ConfigBinary read.
class AlignedWriter {
public:
    const Bytes& Content() const { return bytes; }

    void WriteInt(int32_t value) { WriteStruct(value); }
    void WriteUInt(uint32_t value) { WriteStruct(value); }
    void WriteLong(int64_t value) { WriteStruct(value); }
    void WriteULong(uint64_t value) { WriteStruct(value); }
    void WriteFloat(float value) { WriteStruct(value); }
    void WriteBool(bool value) { WriteInt(value); }
    void WriteCount(size_t count) { WriteInt(static_cast<int32_t>(count)); }

    void WriteString(std::string_view text) {
        if (text.size() > AlignedUnsafeMemoryStreamReader::LongestString) throw std::length_error("a text is too long");
        // The length and the text are padded as one: "abc" takes 2 + 3 bytes and then 3 zeros, 8
        // in all.
        Append(bytes, BytesOf(static_cast<uint16_t>(text.size())));
        WritePadded(AsBytes(text));
    }

    template <class T>
    void WriteStruct(const T& value) {
        WritePadded(BytesOf(value));
    }

private:
    void WritePadded(ByteView more) {
        Append(bytes, more);
        while (bytes.size() % 4 != 0) bytes.push_back(0);
    }

    Bytes bytes;
};

} // namespace Tamberlis::Pack
