#pragma once

#include "Scripts/Config/ConfigTable.h"

namespace Tamberlis::inline Config {

/// A sticker for a day of the calendar.
struct StickersConfig : ConfigRow<StickersConfig> {
    static constexpr std::string_view Table = "Stickers";

    enum class LabelTypoType : int32_t { Drawing = 1, Delete, Words, Default, Flower, Bow };

    uint32_t Id = Column("Id");
    LabelTypoType LabelTypo = Column("LabelTypo");
    std::string Icon = Column("Icon");
    std::string Name = Column("Name");

    struct Globals : ConfigRecord {
        /// Shown on a day that has a note but no sticker.
        uint32_t Default = Column("Default", Table);
        /// The cell that takes a day's sticker off.
        uint32_t Delete = Column("Delete", Table);
        uint32_t ImageDrawingBegin = Column("ImageDrawingBegin", Table);
        uint32_t ImageBowBegin = Column("ImageBowBegin", Table);
        uint32_t ImageFlowerBegin = Column("ImageFlowerBegin", Table);
        uint32_t ImageWordsBegin = Column("ImageWordsBegin", Table);
    };

    static uint32_t Default() { return TableGlobals().Default; }
    static uint32_t Delete() { return TableGlobals().Delete; }
    static uint32_t ImageDrawingBegin() { return TableGlobals().ImageDrawingBegin; }
    static uint32_t ImageBowBegin() { return TableGlobals().ImageBowBegin; }
    static uint32_t ImageFlowerBegin() { return TableGlobals().ImageFlowerBegin; }
    static uint32_t ImageWordsBegin() { return TableGlobals().ImageWordsBegin; }
};

namespace Internal {
using StickersConfigLoader = ConfigTableLoader<StickersConfig>;
}

} // namespace Tamberlis::inline Config
