#pragma once

#include "Scripts/Config/ConfigTable.h"

namespace Tamberlis::inline Config {

/// The icon of an item in a list of prizes; `Id` is the item id.
struct ActivityConfig : ConfigRow<ActivityConfig> {
    static constexpr std::string_view Table = "Activity";

    uint32_t Id = Column("Id");
    std::string Name = Column("Name");
    /// The sprites for an amount of one and of several.
    std::string Icon = Column("Icon");
    std::string IconMultiple = Column("IconMultiple");
};

namespace Internal {
using ActivityConfigLoader = ConfigTableLoader<ActivityConfig>;
}

} // namespace Tamberlis::inline Config
