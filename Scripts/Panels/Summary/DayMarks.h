#pragma once

#include <cstdint>
#include <string>

#include "Platform/Base/DateTime.h"

namespace Tamberlis::Panels {

/// What the user has put on a day of the calendar.
struct DayMarks {
    /// 0 for none.
    std::uint32_t Sticker = 0;
    std::string Remark;

    /// As the hub holds them; empty for a day without a record.
    static DayMarks Of(DateTime day);
    /// Empty for an id that the table lacks.
    static std::string IconOf(std::uint32_t sticker);

    /// The sticker's icon, or else the default one where there is a note.
    std::string CellIcon() const;
};

} // namespace Tamberlis::Panels
