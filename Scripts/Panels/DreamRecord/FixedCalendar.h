#pragma once

#include "Scripts/Panels/DreamRecord/DreamRecordDataSet.h"
#include "Scripts/Panels/Shared/ModelOf.h"

namespace Tamberlis::Panels {

/// The present month, with the sums of each day's fixed records.
class FixedCalendar {
public:
    explicit FixedCalendar(ModelOf<DreamRecordDataSet> model) : model(std::move(model)) {}

    /// Builds it with the first day chosen.
    void CalendarInitiate() const;
    void CalendarInfoRefresh() const;
    /// Marks the cell, and gives its day of the month.
    int Choose(int cell) const;

private:
    ModelOf<DreamRecordDataSet> model;
};

} // namespace Tamberlis::Panels
