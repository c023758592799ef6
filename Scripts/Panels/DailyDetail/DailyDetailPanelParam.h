#pragma once

#include "Platform/Base/DateTime.h"

namespace Tamberlis::Panels {

struct DailyDetailPanelParam {
    /// The screen that the back button leads to; 0 for none.
    int fromPanel = 0;
    DateTime showDate;

    bool operator==(const DailyDetailPanelParam&) const = default;
};

} // namespace Tamberlis::Panels
