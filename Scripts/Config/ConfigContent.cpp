#include "Scripts/Config/ConfigContent.h"

#include <map>

#include "Platform/Base/List.h"
#include "Platform/Device/AppFiles.h"
#include "Platform/Device/Files.h"
#include "Scripts/Core/FileSystem/ConfigLoader.h"

namespace Tamberlis::inline Config {

namespace {

class ContentReader {
public:
    explicit ContentReader(ConfigBinary& binary) : binary(binary) {}

    ConfigContent Read(const TableSchema& schema) {
        for (const ColumnType* type : schema.Pools()) pools[type] = ReadEntries(*type);
        return {ReadEntries(*schema.Row), ReadEntry(*schema.Globals)};
    }

private:
    std::vector<ConfigCell> ReadEntries(const ColumnType& type) {
        std::vector<ConfigCell> entries(binary.ReadCount());
        for (ConfigCell& entry : entries) entry = ReadEntry(type);
        return entries;
    }

    /// A text, array or record written out in full.
    ConfigCell ReadEntry(const ColumnType& type) {
        ConfigCell entry;
        if (type.Is == ColumnType::Kind::String) entry.Text = binary.ReadString();
        for (std::size_t left = type.Element ? binary.ReadCount() : 0; left > 0; --left) {
            entry.Items.push_back(ReadCell(*type.Element));
        }
        for (const ColumnInfo& field : type.Fields) entry.Items.push_back(ReadCell(*field.Type));
        return entry;
    }

    /// Four bytes: a number, or an index into the type's pool.
    ConfigCell ReadCell(const ColumnType& type) {
        return type.IsPooled() ? pools.at(&type)[binary.ReadInt()] : ConfigCell{binary.ReadUInt()};
    }

    ConfigBinary& binary;
    std::map<const ColumnType*, List<ConfigCell>> pools;
};

} // namespace

ConfigContent ConfigContent::Read(const TableSchema& schema) {
    try {
        const auto binary = ConfigLoader::Decode(ReadFile(AppFiles::Locate(schema.File())));
        return ContentReader(*binary).Read(schema);
    } catch (const std::exception& error) {
        throw InvalidData("Cannot load " + schema.File() + ". " + error.what());
    }
}

} // namespace Tamberlis::inline Config
