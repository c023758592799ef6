/*
 * Packs a table into one block of bytes: a counted pool for each pooled type, then the counted
 * rows, then the globals. PackTable finds the schema by the job's name and has the source read;
 * the encoder turns the cells into plain numbers or pool indices. Rows and globals are encoded
 * before anything is written, because encoding them fills the pools.
 */
#include "Tools/Pack/Tables/TableStep.h"

#include <algorithm>
#include <map>

#include "Platform/Base/OrderedMap.h"
#include "Scripts/Config/ConfigManager.h"
#include "Tools/Pack/AlignedWriter.h"
#include "Tools/Pack/Tables/TableSource.h"

namespace Tamberlis::Pack {

namespace {

// Serves one table only, as the pools keep their entries between calls.
class TableEncoder {
public:
    Bytes Encode(const TableSchema& schema, const ConfigContent& content) {
        std::vector<Bytes> rows;
        for (const ConfigCell& row : content.Rows) rows.push_back(Entry(*schema.Row, row));
        const Bytes globals = Entry(*schema.Globals, content.Globals);

        Bytes table;
        // A pool that got no entries is still written, with a count of 0.
        for (const ColumnType* type : schema.Pools()) AppendCounted(table, pools[type].Keys());
        AppendCounted(table, rows);
        Append(table, globals);
        return table;
    }

private:
    static void AppendCounted(Bytes& table, const std::vector<Bytes>& entries) {
        Append(table, BytesOf(static_cast<int32_t>(entries.size())));
        for (const Bytes& entry : entries) Append(table, entry);
    }

    /// A text, array or record written out in full.
    Bytes Entry(const ColumnType& type, const ConfigCell& value) {
        AlignedWriter writer;
        if (type.Is == ColumnType::Kind::String) writer.WriteString(value.Text);
        // Only arrays carry a count: two elements give 2 and then two cells, while a record's
        // length follows from its fields.
        if (type.Element) writer.WriteCount(value.Items.size());
        for (size_t i = 0; i < value.Items.size(); ++i) {
            writer.WriteUInt(Cell(type.Element ? *type.Element : *type.Fields.at(i).Type, value.Items[i]));
        }
        return writer.Content();
    }

    /// A number, or the index of the value in the type's pool.
    uint32_t Cell(const ColumnType& type, const ConfigCell& value) {
        if (!type.IsPooled()) return value.Bits;
        // Nested values enter their pools here first, since this entry holds their indices.
        const Bytes entry = Entry(type, value);
        auto& pool = pools[&type];
        // The index is the pool's size before adding: with two entries present, a new one gets 2.
        return pool.Contains(entry) ? pool.At(entry) : pool.Add(entry, static_cast<uint32_t>(pool.size()));
    }

    // Keyed by address, so columns and Pools() must share the same type objects.
    std::map<const ColumnType*, OrderedMap<Bytes, uint32_t>> pools;
};

} // namespace

Bytes EncodeTable(const TableSchema& schema, const ConfigContent& content) {
    return TableEncoder().Encode(schema, content);
}

void PackTable(Job& job) {
    const auto schemas = ConfigManager::Schemas();
    const auto schema = std::ranges::find(schemas, job.Name(), &TableSchema::Name);
    if (schema == schemas.end()) job.Fail(1, "no row class in Scripts/Config has this name");
    job.WriteConfig(job.Name() + "Config", EncodeTable(*schema, ReadTableSource(job, *schema)));
}

} // namespace Tamberlis::Pack
