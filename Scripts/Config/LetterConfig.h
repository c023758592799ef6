#pragma once

#include "Scripts/Config/ConfigTable.h"

namespace Tamberlis::inline Config {

/// A letter of the mailbox.
struct LetterConfig : ConfigRow<LetterConfig> {
    static constexpr std::string_view Table = "Letter";

    enum class TypeType : int32_t { Activity, Notice };

    uint32_t Id = Column("Id");
    std::string Name = Column("Name");
    TypeType Type = Column("Type");
    std::string Letter = Column("Letter");
    /// The sprite of its picture; empty for none.
    std::string Image = Column("Image");
    std::string Extra = Column("Extra");
};

namespace Internal {
using LetterConfigLoader = ConfigTableLoader<LetterConfig>;
}

} // namespace Tamberlis::inline Config
