/*
 * Derives a table's file name and the order of its pools from its name and column types.
 */
#include "Scripts/Config/ConfigSchema.h"

#include <algorithm>

#include "Platform/Base/Text.h"
#include "Scripts/Config/ConfigRecord.h"

namespace Tamberlis::inline Config {

namespace {

using Pools = std::vector<const ColumnType*>;

void AddPool(Pools& pools, const ColumnType* type);

void AddPoolsOfFields(Pools& pools, const ColumnType* record) {
    for (const ColumnInfo& field : record->Fields) AddPool(pools, field.Type);
}

// Works depth first, so the pools that a struct's fields need are listed before the struct itself.
void AddPool(Pools& pools, const ColumnType* type) {
    if (!type->IsPooled() || std::ranges::count(pools, type) != 0) return;
    AddPoolsOfFields(pools, type);
    if (type->Element) AddPool(pools, type->Element);
    const bool ofStructs = type->Element && type->Element->Is == ColumnType::Kind::Struct;
    // An array of structs goes right behind its struct, not at the end: columns of a number-only
    // struct S, an int list and a list of S give string, S, list of S, int list.
    pools.insert(ofStructs ? std::ranges::find(pools, type->Element) + 1 : pools.end(), type);
}

} // namespace

std::string TableSchema::File() const {
    return "config/" + Text::ToLower(Name) + "config.bytes";
}

std::vector<const ColumnType*> TableSchema::Pools() const {
    std::vector pools = {&ColumnTypeOf<std::string>()};
    AddPoolsOfFields(pools, Row);
    AddPoolsOfFields(pools, Globals);
    return pools;
}

} // namespace Tamberlis::inline Config
