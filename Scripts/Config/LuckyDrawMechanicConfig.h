#pragma once

#include "Scripts/Config/ConfigTable.h"

namespace Tamberlis::inline Config {

/// A prize of the lucky draw. The odds in use are the server's.
struct LuckyDrawMechanicConfig : ConfigRow<LuckyDrawMechanicConfig> {
    static constexpr std::string_view Table = "LuckyDrawMechanic";

    uint32_t Id = Column("Id");
    uint32_t Icon = Column("Icon");
    std::string Name = Column("Name");
    int32_t Typo = Column("Typo");
    int32_t Rare = Column("Rare");
    int32_t Weight = Column("Weight");
    int32_t TenWeight = Column("TenWeight");
};

namespace Internal {
using LuckyDrawMechanicConfigLoader = ConfigTableLoader<LuckyDrawMechanicConfig>;
}

} // namespace Tamberlis::inline Config
