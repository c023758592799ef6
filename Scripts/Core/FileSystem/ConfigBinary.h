#pragma once

#include <string>

#include "Scripts/Core/FileSystem/AlignedUnsafeMemoryStreamReader.h"

namespace Tamberlis::inline FileSystem {

/// What a table loader reads its values from, in order.
class IConfigBinary {
public:
    virtual ~IConfigBinary() = default;

    virtual int32_t ReadInt() = 0;
    virtual uint32_t ReadUInt() = 0;
    virtual int64_t ReadLong() = 0;
    virtual uint64_t ReadULong() = 0;
    virtual float ReadFloat() = 0;
    virtual bool ReadBool() = 0;
    virtual std::string ReadString() = 0;
};

/// The decoded bytes of one table.
class ConfigBinary final : public IConfigBinary {
public:
    explicit ConfigBinary(Bytes table) : bytes(std::move(table)), reader(bytes) {}
    ConfigBinary(const ConfigBinary&) = delete;
    ConfigBinary& operator=(const ConfigBinary&) = delete;

    int32_t ReadInt() override { return reader.ReadInt(); }
    uint32_t ReadUInt() override { return reader.ReadUInt(); }
    int64_t ReadLong() override { return reader.ReadLong(); }
    uint64_t ReadULong() override { return reader.ReadULong(); }
    float ReadFloat() override { return reader.ReadFloat(); }
    bool ReadBool() override { return reader.ReadBool(); }
    std::string ReadString() override { return reader.ReadString(); }

    /// Reads how many values follow, refusing a count that the rest of the table cannot hold.
    size_t ReadCount() { return reader.ReadCount(); }

private:
    Bytes bytes;
    AlignedUnsafeMemoryStreamReader reader;
};

} // namespace Tamberlis::inline FileSystem
