/*
 * Turns a decoded table file into cells, in the fixed order of pools, rows and globals. Pools hold
 * the texts, arrays and records that later cells refer to by index, so they have to be read first.
 * While reading, ContentReader keeps its Place up to date, and any failure is thrown again with
 * that place and the file in its message.
 */
#include "Scripts/Config/ConfigContent.h"

#include <cctype>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "Platform/Base/List.h"
#include "Platform/Device/AppFiles.h"
#include "Platform/Device/Files.h"
#include "Scripts/Core/FileSystem/ConfigLoader.h"

namespace Tamberlis::inline Config {

namespace {

/// Where the reader stands in the file, so that damage can be told with its place.
struct Place {
    enum class Part { Pool, Row, Globals };

    Part In = Part::Pool;
    /// Of the pool, from 1.
    int Pool = 0;
    /// Of the pool's entries or the rows, from 1; 0 while their count is read.
    int Entry = 0;
    std::optional<uint32_t> Id;
    std::string_view Column;

    // Gives, for example, "row 12 (Id 7), column Name", or "entry 3 of pool 2" for a pooled text.
    std::string ToString() const {
        std::string text = In == Part::Globals ? "the globals"
                           : In == Part::Row   ? (Entry == 0 ? "the row count" : fmt::format("row {}", Entry))
                           : Entry == 0        ? fmt::format("the count of pool {}", Pool)
                                               : fmt::format("entry {} of pool {}", Entry, Pool);
        if (Id) text += fmt::format(" (Id {})", *Id);
        if (!Column.empty()) text += fmt::format(", column {}", Column);
        return text;
    }
};

class ContentReader {
public:
    explicit ContentReader(ConfigBinary& binary) : binary(binary) {}

    /// Throws InvalidData that names the place of the damage.
    ConfigContent Read(const TableSchema& schema) {
        try {
            return ReadAll(schema);
        } catch (const std::exception& error) {
            std::string reason = error.what();
            // The reason continues a sentence after the colon, hence the small first letter. The
            // cast is needed because tolower is undefined for negative char values.
            if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
            throw InvalidData("In " + place.ToString() + ": " + reason);
        }
    }

private:
    ConfigContent ReadAll(const TableSchema& schema) {
        // A pool may itself refer to pooled types, so the schema has to list those earlier.
        for (const ColumnType* type : schema.Pools()) {
            // Moves on to the next pool and resets the entry, Id and column left from the last
            // one.
            place = {.Pool = place.Pool + 1};
            pools[type] = ReadEntries(*type);
        }
        place = {.In = Place::Part::Row};
        auto rows = ReadEntries(*schema.Row);
        place = {.In = Place::Part::Globals};
        // Braced initialisers run from left to right, and the rows are already read by now, so the
        // globals are taken from the end of the data.
        return {std::move(rows), ReadEntry(*schema.Globals)};
    }

    std::vector<ConfigCell> ReadEntries(const ColumnType& type) {
        std::vector<ConfigCell> entries(binary.ReadCount());
        for (ConfigCell& entry : entries) {
            ++place.Entry;
            place.Id.reset();
            entry = ReadEntry(type);
        }
        return entries;
    }

    /// A text, array or record written out in full.
    ConfigCell ReadEntry(const ColumnType& type) {
        ConfigCell entry;
        place.Column = {};
        if (type.Is == ColumnType::Kind::String) entry.Text = binary.ReadString();
        // Only arrays have an element type; for other types no count is read, as that would shift
        // everything after it.
        for (std::size_t left = type.Element ? binary.ReadCount() : 0; left > 0; --left) {
            entry.Items.push_back(ReadCell(*type.Element));
        }
        for (const ColumnInfo& field : type.Fields) {
            place.Column = field.Name;
            entry.Items.push_back(ReadCell(*field.Type));
            // The first field of a row is taken as its Id, so from the second column on a message
            // can name it.
            if (place.In == Place::Part::Row && entry.Items.size() == 1) place.Id = entry.Items[0].Bits;
        }
        return entry;
    }

    /// Four bytes: a number, or an index into the type's pool.
    ConfigCell ReadCell(const ColumnType& type) {
        if (!type.IsPooled()) return ConfigCell{binary.ReadUInt()};
        const List<ConfigCell>& pool = pools.at(&type);
        const int32_t index = binary.ReadInt();
        // A pool of 4 accepts 0 to 3; the index is signed, so a negative one is caught here as
        // well.
        if (!pool.HasIndex(index))
            throw InvalidData(fmt::format("It names index {} of a pool of {}.", index, pool.Count()));
        return pool[index];
    }

    ConfigBinary& binary;
    std::map<const ColumnType*, List<ConfigCell>> pools;
    Place place;
};

} // namespace

ConfigContent ConfigContent::Read(const TableSchema& schema) {
    try {
        const auto binary = ConfigLoader::Decode(ReadFile(AppFiles::Locate(schema.File())));
        return ContentReader(*binary).Read(schema);
    } catch (const std::exception& error) {
        // A full message reads like "Cannot load X. In row 12 (Id 7), column Name: it names index
        // 9 of a pool of 4."
        throw InvalidData("Cannot load " + schema.File() + ". " + error.what());
    }
}

} // namespace Tamberlis::inline Config
