#pragma once

#include "Scripts/Config/ConfigTable.h"

namespace Tamberlis::inline Config {

/// A hint shown in a day's empty note.
struct DailySummaryConfig : ConfigRow<DailySummaryConfig> {
    static constexpr std::string_view Table = "DailySummary";

    uint32_t Id = Column("Id");
    std::string Tips = Column("Tips");
    std::string Extra = Column("Extra");
};

namespace Internal {
using DailySummaryConfigLoader = ConfigTableLoader<DailySummaryConfig>;
}

} // namespace Tamberlis::inline Config
