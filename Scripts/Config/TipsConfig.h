#pragma once

#include "Scripts/Config/ConfigTable.h"

namespace Tamberlis::inline Config {

/// A message text; the error codes of the server are ids of this table too.
struct TipsConfig : ConfigRow<TipsConfig> {
    static constexpr std::string_view Table = "Tips";

    enum class TypeType : int32_t { System, Prompt, UI, BigPrompt };

    uint32_t Id = Column("Id");
    TypeType Type = Column("Type");
    /// A format text: {0} is the id, {1} the first argument.
    std::string Tips = Column("Tips");
    std::string Extra = Column("Extra");
};

namespace Internal {
using TipsConfigLoader = ConfigTableLoader<TipsConfig>;
}

} // namespace Tamberlis::inline Config
