#pragma once

#include "Scripts/Panels/Shared/ModelOf.h"
#include "Scripts/Panels/Summary/SummaryDataSet.h"

namespace Tamberlis::Panels {

enum class SummaryType { Pay, Income, Unnecessary };

/// The totals, pie charts and lists of one day and of one month, each on the tab last chosen.
class Statistics {
public:
    explicit Statistics(ModelOf<SummaryDataSet> model) : model(std::move(model)) {}

    void SetDayType(SummaryType type) const { model->DayTab = static_cast<int>(type); }
    void SetMonthType(SummaryType type) const { model->MonthTab = static_cast<int>(type); }

    void DaySummaryInit(DateTime day) const;
    void MonthSummaryInit(DateTime month) const;

private:
    ModelOf<SummaryDataSet> model;
};

} // namespace Tamberlis::Panels
