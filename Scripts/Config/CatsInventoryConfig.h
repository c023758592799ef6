/*
 * Describes items that can carry several prices, each a nested record of its own.
 */
#pragma once

#include "Scripts/Config/ConfigTable.h"

namespace Tamberlis::inline Config {

/// An item with its prices. The start-up does not load this table.
struct CatsInventoryConfig : ConfigRow<CatsInventoryConfig> {
    static constexpr std::string_view Table = "CatsInventory";

    // Counts from Toys = 1 to Decoration = 5; 0 has no name.
    enum class TitemsType : int32_t { Toys = 1, Shower, Food, Clothes, Decoration };
    enum Alias : uint32_t { Toys1 = 1 };
    // Its columns name no table, unlike those of the shared records in other tables, because they
    // belong to each entry of Price.
    struct PriceType : ConfigRecord {
        uint32_t TPrice = Column("TPrice");
        int32_t Money = Column("Money");
    };

    uint32_t Id = Column("Id");
    std::string Name = Column("Name");
    TitemsType Titems = Column("Titems");
    std::string Path = Column("Path");
    List<PriceType> Price = Column("Price");
};

namespace Internal {
using CatsInventoryConfigLoader = ConfigTableLoader<CatsInventoryConfig>;
}

} // namespace Tamberlis::inline Config
