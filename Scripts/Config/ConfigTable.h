#pragma once

#include <string>
#include <unordered_map>

#include "Platform/Base/RunState.h"
#include "Platform/Tasks/ThreadPool.h"
#include "Scripts/Config/ConfigContent.h"
#include "Scripts/Config/ConfigRecord.h"

namespace Tamberlis::inline Config {

template <class Row>
TableSchema SchemaOf() {
    return {Row::Table, &ColumnTypeOf<Row>(), &ColumnTypeOf<typename Row::Globals>()};
}

/// The rows and globals of one table; empty until loaded.
template <class Row>
class ConfigTable {
public:
    /// Adds the rows of the table's file, on the calling thread. An id that is already there fails the load.
    void Load() {
        const TableSchema schema = SchemaOf<Row>();
        const ConfigContent content = ConfigContent::Read(schema);
        for (const ConfigCell& cell : content.Rows) {
            Row row = FromCell<Row>(cell);
            if (!indexOf.emplace(row.Id, rows.size()).second) {
                throw InvalidData("Cannot load " + schema.File() + ". Duplicate id " + std::to_string(row.Id));
            }
            rows.push_back(std::move(row));
        }
        globals = FromCell<typename Row::Globals>(content.Globals);
    }

    /// Drops the rows; the globals stay.
    void Clear() {
        rows.clear();
        indexOf.clear();
    }

    const List<Row>& Rows() const { return rows; }
    const typename Row::Globals& Globals() const { return globals; }

    const Row* Find(uint32_t id) const {
        const auto found = indexOf.find(id);
        return found == indexOf.end() ? nullptr : &rows[found->second];
    }

    const Row& At(uint32_t id) const {
        if (const Row* row = Find(id)) return *row;
        throw KeyNotFound(std::string(Row::Table) + " " + std::to_string(id));
    }

private:
    List<Row> rows;
    std::unordered_map<uint32_t, std::size_t> indexOf;
    typename Row::Globals globals = FromCell<typename Row::Globals>({});
};

/// Fills and empties the app's table of a row class. Nothing may read the table while it loads.
template <class Row>
struct ConfigTableLoader {
    static Task<> Load() {
        return RunOnPool([&table = RunState<ConfigTable<Row>>()] { table.Load(); });
    }
    static void Clear() { RunState<ConfigTable<Row>>().Clear(); }
};

/// The base of a row class, with the look-ups in the app's table of it. Rows stay in place once loaded.
template <class Row>
struct ConfigRow : ConfigRecord {
    using ConfigRecord::ConfigRecord;

    /// A table with globals declares its own.
    struct Globals : ConfigRecord {};

    static int Count() { return All().Count(); }
    /// The rows in file order.
    static const List<Row>& All() { return RunState<ConfigTable<Row>>().Rows(); }
    /// The row of an id or alias; null when there is none.
    static const Row* GetConfig(uint32_t id) { return RunState<ConfigTable<Row>>().Find(id); }
    /// The row of an id that must have one; raises KeyNotFound otherwise.
    static const Row& At(uint32_t id) { return RunState<ConfigTable<Row>>().At(id); }

protected:
    static const auto& TableGlobals() { return RunState<ConfigTable<Row>>().Globals(); }
};

} // namespace Tamberlis::inline Config
