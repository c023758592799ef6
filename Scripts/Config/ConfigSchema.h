#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tamberlis::inline Config {

struct ColumnType;

/// Stands for the three tables that hold item ids.
constexpr std::string_view AnyItem = "*";

/// A column of a row, a field of a struct, or a table global.
struct ColumnInfo {
    std::string_view Name;
    /// The table whose row ids it holds, if any; 0 refers to no row.
    std::string_view RefersTo;
    const ColumnType* Type = nullptr;
};

/// What a column holds. There is one object for each C++ type, so its address identifies its pool.
struct ColumnType {
    enum class Kind { UInt, Int, Float, Enum, String, Array, Struct };

    Kind Is = Kind::UInt;
    const ColumnType* Element = nullptr;
    std::vector<ColumnInfo> Fields;
    std::vector<std::pair<std::string_view, int32_t>> EnumNames;

    /// Whether a row stores an index into a pool in place of the value.
    bool IsPooled() const { return Is >= Kind::String; }
};

/// The shape of a table, which both the packer and the loader follow.
struct TableSchema {
    /// Such as "Tips".
    std::string_view Name;
    const ColumnType* Row = nullptr;
    const ColumnType* Globals = nullptr;

    /// Such as "config/tipsconfig.bytes".
    std::string File() const;
    /// The types of the pools in file order: strings, then the others as the columns first use them.
    std::vector<const ColumnType*> Pools() const;
};

/// A value of any column type: four bytes, a text, or the elements of an array or the fields of a struct.
struct ConfigCell {
    uint32_t Bits = 0;
    std::string Text;
    std::vector<ConfigCell> Items;
};

} // namespace Tamberlis::inline Config
