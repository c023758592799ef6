#pragma once

#include "Scripts/Config/ConfigTable.h"

namespace Tamberlis::inline Config {

/// A step of a tutorial.
struct GuideConfig : ConfigRow<GuideConfig> {
    static constexpr std::string_view Table = "Guide";

    uint32_t Id = Column("Id");
    std::string Extra = Column("Extra");
    uint32_t DialogueBegin = Column("DialogueBegin", "Dialogue");
    uint32_t DIalogueEnd = Column("DIalogueEnd", "Dialogue");
    /// The screen to open when the step's dialogue closes; 0 for none.
    int32_t PanelId = Column("PanelId");
    /// 1 shows the overlay's click area when the dialogue closes.
    int32_t IsHandOpen = Column("IsHandOpen");
    /// The panel events whose controls the overlay lets a touch reach.
    List<uint32_t> ClickEventId = Column("ClickEventId");
    /// 1 lets such a touch advance the step.
    int32_t Next = Column("Next");
};

namespace Internal {
using GuideConfigLoader = ConfigTableLoader<GuideConfig>;
}

} // namespace Tamberlis::inline Config
