#pragma once

#include "Scripts/Panels/Shared/ModelOf.h"
#include "Scripts/Panels/Summary/SummaryDataSet.h"

namespace Tamberlis::Panels {

/// The month of the selected day, each past day coloured by how its budget went.
class MonthCalendar {
public:
    explicit MonthCalendar(ModelOf<SummaryDataSet> model) : model(std::move(model)) {}

    void CalendarInit(DateTime selected, DateTime today) const;
    void ShowIcons(DateTime month) const;

private:
    ModelOf<SummaryDataSet> model;
};

} // namespace Tamberlis::Panels
