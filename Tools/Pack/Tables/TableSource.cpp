/*
 * Turns a table's TOML source into cells shaped by its schema. The source is parsed when the
 * reader is built; Read checks the section names, then ReadValue descends through the column types
 * by way of ReadRecord and ReadArray until it reaches texts and 32-bit values. Templates are
 * merged into a record before its fields are read. Checks go through Expect, and the code after
 * them relies on a failed one not returning.
 */
#include "Tools/Pack/Tables/TableSource.h"

#include <toml++/toml.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace Tamberlis::Pack {

namespace {

using Kind = ColumnType::Kind;

// Ends templates that name each other in a circle. A chain of eight templates is still followed; a
// ninth fails.
constexpr int DeepestTemplate = 8;

toml::table ParseSource(Job& job, const std::string& path) {
    try {
        return toml::parse(job.Read(path));
    } catch (const toml::parse_error& error) {
        // Names the file being parsed, which may be a table that a column refers to instead of the
        // job's own source.
        throw SourceError(job.Locate(path), static_cast<int>(error.source().begin.line), error.description());
    }
}

/// The row ids of the tables that columns refer to, each read once.
class KnownIds {
public:
    explicit KnownIds(Job& job) : job(job) {}

    bool Has(std::string_view table, int64_t id) {
        // The tables are tried in turn, so a later one is read only when the earlier ones lack the
        // id.
        if (table == AnyItem) return Has("ShopItems", id) || Has("ShopCats", id) || Has("ShopDecoration", id);
        if (!ids.contains(table)) ids[table] = Read(table);
        return ids[table].contains(id);
    }

private:
    std::set<int64_t> Read(std::string_view table) {
        const toml::table source = ParseSource(job, fmt::format("Tables/{}.toml", table));
        std::set<int64_t> found;
        // Stops at the first index without a row, so a table without Rows gives an empty set.
        // Templates are not followed, which is enough because ReadRows demands the Id in the row
        // itself.
        for (size_t i = 0; source["Rows"][i]; ++i) found.insert(source["Rows"][i]["Id"].value_or(int64_t{0}));
        return found;
    }

    Job& job;
    // The keys are views, so the table names must outlive this object.
    std::map<std::string_view, std::set<int64_t>> ids;
};

class SourceReader {
public:
    explicit SourceReader(Job& job) : job(job), source(ParseSource(job, job.Source())), known(job) {}

    ConfigContent Read(const TableSchema& schema) {
        for (const auto& [key, node] : source) {
            Expect(key == "Rows" || key == "Globals" || key == "Templates", node, "unknown section {}", key.str());
        }
        // Null when the section is left out; the globals then become a record with all its fields
        // zero or empty.
        const toml::node* globals = source.get("Globals");
        return {ReadRows(*schema.Row), ReadValue(globals, {.Name = "Globals", .Type = schema.Globals})};
    }

private:
    template <class... Args>
    void Expect(bool valid, const toml::node& node, fmt::format_string<Args...> message, Args&&... args) const {
        // The message arguments are evaluated by the caller even when the check holds, so they
        // must be valid in both cases.
        if (valid) return;
        job.Fail(static_cast<int>(node.source().begin.line), fmt::format(message, std::forward<Args>(args)...));
    }

    std::vector<ConfigCell> ReadRows(const ColumnType& type) {
        Expect(source["Rows"].is_array(), source, "Rows must be a list");
        std::vector<ConfigCell> rows;
        std::set<uint32_t> ids;
        for (const toml::node& node : *source["Rows"].as_array()) {
            rows.push_back(ReadRecord(node, {.Name = "a row", .Type = &type}));
            // The id is taken from the first field, so a row type has to declare its Id first.
            const uint32_t id = rows.back().Items.at(0).Bits;
            // Asks the row's own table, so an Id that comes from a template does not count.
            Expect(node.as_table()->contains("Id"), node, "a row needs an Id");
            Expect(ids.insert(id).second, node, "duplicate id {}", id);
        }
        return rows;
    }

    /// A column that is left out is zero or empty.
    ConfigCell ReadValue(const toml::node* node, const ColumnInfo& column) {
        const toml::table nothing;
        // Records come before the null check because a missing one still needs an item for each
        // field: the encoder writes only the items it finds.
        if (column.Type->Is == Kind::Struct) return ReadRecord(node ? *node : nothing, column);
        if (!node) return {};
        switch (column.Type->Is) {
            case Kind::Array: return ReadArray(*node, column);
            case Kind::String: return {.Text = ReadText(*node, column)};
            case Kind::Float: return {ReadFloat(*node, column)};
            // A text is looked up among the type's enum names, anything else has to be a whole
            // number.
            default: return {node->is_string() ? ReadEnumName(*node, column) : ReadInteger(*node, column)};
        }
    }

    ConfigCell ReadRecord(const toml::node& node, const ColumnInfo& column) {
        Expect(node.is_table(), node, "{} must be a table", column.Name);
        const auto values = ValuesOf(*node.as_table(), 0);
        const auto& fields = column.Type->Fields;
        // Includes the names from templates, so a template may hold only columns that the records
        // using it have.
        for (const auto& [name, value] : values) {
            Expect(std::ranges::count(fields, name, &ColumnInfo::Name) != 0, *value, "unknown column {}", name);
        }
        ConfigCell record;
        // Follows the schema's order, not the source's, since the encoder matches items to fields
        // by position.
        for (const ColumnInfo& field : fields) {
            record.Items.push_back(ReadValue(values.contains(field.Name) ? values.at(field.Name) : nullptr, field));
        }
        return record;
    }

    /// The record's own values over those of its template.
    std::map<std::string_view, const toml::node*> ValuesOf(const toml::table& record, int depth) const {
        std::map<std::string_view, const toml::node*> values;
        if (const toml::node* name = record.get("Template")) {
            const toml::table* base = source["Templates"][name->value_or("")].as_table();
            Expect(base && depth < DeepestTemplate, *name, "no usable template {}", name->value_or(""));
            values = ValuesOf(*base, depth + 1);
        }
        for (const auto& [key, value] : record) {
            // Replaces the template's value as a whole: A = {Y = 2} over A = {X = 1} leaves only
            // Y, and X is read as left out.
            if (key != "Template") values[key.str()] = &value;
        }
        return values;
    }

    ConfigCell ReadArray(const toml::node& node, ColumnInfo column) {
        Expect(node.is_array(), node, "{} must be a list", column.Name);
        // The column is a copy, so its type can be swapped while the name and RefersTo stay. In a
        // list of references each element is thus checked by itself.
        column.Type = column.Type->Element;
        ConfigCell array;
        for (const toml::node& element : *node.as_array()) array.Items.push_back(ReadValue(&element, column));
        return array;
    }

    std::string ReadText(const toml::node& node, const ColumnInfo& column) const {
        Expect(node.is_string(), node, "{} must be a text", column.Name);
        const std::string& text = node.as_string()->get();
        // Names are passed to the message box, which splits its parameter at that sign.
        Expect(column.Name != "Name" || text.find('|') == std::string::npos, node, "a name must not hold \"|\"");
        return text;
    }

    uint32_t ReadFloat(const toml::node& node, const ColumnInfo& column) const {
        // NaN fails the comparison below, so it rejects values that are not numbers as well as a
        // written nan.
        const double value = node.value_or(std::numeric_limits<double>::quiet_NaN());
        const bool fits = std::abs(value) <= std::numeric_limits<float>::max();
        Expect(node.is_number() && fits, node, "{} must be a finite number", column.Name);
        // Cells hold raw bits: 1.0 is stored as 0x3F800000.
        return std::bit_cast<uint32_t>(static_cast<float>(value));
    }

    uint32_t ReadEnumName(const toml::node& node, const ColumnInfo& column) const {
        const auto& names = column.Type->EnumNames;
        const std::string& name = node.as_string()->get();
        const auto found = std::ranges::find_if(names, [&](const auto& entry) { return entry.first == name; });
        Expect(found != names.end(), node, "{} cannot be \"{}\"", column.Name, name);
        return static_cast<uint32_t>(found->second);
    }

    uint32_t ReadInteger(const toml::node& node, const ColumnInfo& column) {
        const int64_t value = node.value_or(int64_t{0});
        // 3000000000 fits only an unsigned column and -1 only a signed one, where it is stored as
        // 0xFFFFFFFF.
        const bool fits =
            column.Type->Is == Kind::UInt ? std::in_range<uint32_t>(value) : std::in_range<int32_t>(value);
        Expect(node.is_integer() && fits, node, "{} must be a whole number in its range", column.Name);
        // Zero passes without a lookup, as a reference that is left out does.
        Expect(column.RefersTo.empty() || value == 0 || known.Has(column.RefersTo, value), node,
               "{} refers to the missing row {}", column.Name, value);
        return static_cast<uint32_t>(value);
    }

    Job& job;
    // Owns the nodes and key texts that ValuesOf points into, so it has to stay unchanged while
    // records are read.
    const toml::table source;
    KnownIds known;
};

} // namespace

ConfigContent ReadTableSource(Job& job, const TableSchema& schema) {
    return SourceReader(job).Read(schema);
}

} // namespace Tamberlis::Pack
