/*
 * Describes the rows of the story table, each with its text in all three languages side by side;
 * the choice between them is left to the caller.
 */
#pragma once

#include "Scripts/Config/ConfigTable.h"

namespace Tamberlis::inline Config {

/// A story text in three languages.
struct CatBookConfig : ConfigRow<CatBookConfig> {
    static constexpr std::string_view Table = "CatBook";

    uint32_t Id = Column("Id");
    std::string Content = Column("Content");
    std::string Content_EN = Column("Content_EN");
    std::string Content_JP = Column("Content_JP");
};

namespace Internal {
using CatBookConfigLoader = ConfigTableLoader<CatBookConfig>;
}

} // namespace Tamberlis::inline Config
