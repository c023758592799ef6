#pragma once

#include <bit>
#include <type_traits>

#include "Platform/Base/List.h"
#include "Scripts/Config/ConfigSchema.h"

namespace Tamberlis::inline Config {

template <class T>
const ColumnType& ColumnTypeOf();
template <class T>
T FromCell(const ConfigCell& cell);

/// Serves the fields of a record while it is constructed: it hands out cells, or notes what is asked of it.
struct ColumnCursor {
    const std::vector<ConfigCell>* Cells = nullptr;
    std::vector<ColumnInfo>* Notes = nullptr;
    std::size_t Next = 0;

    template <class T>
    T Take(ColumnInfo column) {
        column.Type = &ColumnTypeOf<T>();
        if (Notes) Notes->push_back(column);
        return Cells && Next < Cells->size() ? FromCell<T>((*Cells)[Next++]) : FromCell<T>({});
    }
};

/// The base of rows, their structs and their globals. A field is declared as `int32_t Price = Column("Price");`.
/// Since fields are initialised in order, those lines alone give the file layout, the loading and the packer's schema.
class ConfigRecord {
public:
    ConfigRecord(ColumnCursor& cursor) : cursor(&cursor) {}

protected:
    struct ColumnValue {
        ColumnCursor& Cursor;
        ColumnInfo Info;

        template <class T>
        operator T() const {
            return Cursor.Take<T>(Info);
        }
    };

    /// For the initialisers of fields only: the cursor is gone afterwards.
    ColumnValue Column(std::string_view name, std::string_view refersTo = {}) const {
        return {*cursor, {name, refersTo}};
    }

private:
    ColumnCursor* cursor;
};

namespace Internal {

template <class T>
concept Record = std::is_base_of_v<ConfigRecord, T>;

constexpr int32_t EnumValueLimit = 32;

/// The enumerator's name as the compiler spells it; empty for a value without one.
template <auto Value>
std::string_view EnumName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(text.find("Value = "));
    text.remove_suffix(1);
    return text.find(')') != text.npos ? "" : text.substr(text.rfind(':') + 1);
}

template <class T, int32_t... Values>
ColumnType DescribeEnum(std::integer_sequence<int32_t, Values...>) {
    ColumnType type{.Is = ColumnType::Kind::Enum, .EnumNames = {{EnumName<T{Values}>(), Values}...}};
    std::erase_if(type.EnumNames, [](const auto& entry) { return entry.first.empty(); });
    return type;
}

template <Record T>
ColumnType DescribeRecord() {
    ColumnType type{.Is = ColumnType::Kind::Struct};
    ColumnCursor cursor{.Notes = &type.Fields};
    [[maybe_unused]] const T blank{{cursor}};
    return type;
}

template <class T>
ColumnType Describe() {
    using Kind = ColumnType::Kind;
    if constexpr (Record<T>)
        return DescribeRecord<T>();
    else if constexpr (std::is_enum_v<T>)
        return DescribeEnum<T>(std::make_integer_sequence<int32_t, EnumValueLimit>());
    else if constexpr (std::is_arithmetic_v<T>)
        return {std::is_floating_point_v<T> ? Kind::Float : std::is_signed_v<T> ? Kind::Int : Kind::UInt};
    else if constexpr (std::is_same_v<T, std::string>)
        return {Kind::String};
    else
        return {Kind::Array, &ColumnTypeOf<typename T::value_type>()};
}

} // namespace Internal

template <class T>
const ColumnType& ColumnTypeOf() {
    static const ColumnType type = Internal::Describe<T>();
    return type;
}

/// The value of a cell; an empty cell gives zero, no text, no elements or a record of such values.
template <class T>
T FromCell(const ConfigCell& cell) {
    if constexpr (Internal::Record<T>) {
        ColumnCursor cursor{.Cells = &cell.Items};
        return T{{cursor}};
    } else if constexpr (std::is_scalar_v<T>) {
        return std::bit_cast<T>(cell.Bits);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return cell.Text;
    } else {
        T list;
        for (const ConfigCell& item : cell.Items) list.push_back(FromCell<typename T::value_type>(item));
        return list;
    }
}

} // namespace Tamberlis::inline Config
