/*
 * Declares the row of the table in `config/guidebookconfig.bytes`, whose cells the fields take by
 * position, so their order must match the file.
 */
#pragma once

#include "Scripts/Config/ConfigTable.h"

namespace Tamberlis::inline Config {

/// A guide text in three languages.
struct GuideBookConfig : ConfigRow<GuideBookConfig> {
    static constexpr std::string_view Table = "GuideBook";

    uint32_t Id = Column("Id");
    std::string Content = Column("Content");
    std::string Content_EN = Column("Content_EN");
    std::string Content_JP = Column("Content_JP");
};

namespace Internal {
using GuideBookConfigLoader = ConfigTableLoader<GuideBookConfig>;
}

} // namespace Tamberlis::inline Config
