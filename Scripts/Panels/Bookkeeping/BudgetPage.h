#pragma once

#include "Platform/Tasks/Task.h"
#include "Scripts/Panels/Bookkeeping/BookkeepingDataSet.h"
#include "Scripts/Panels/Shared/Books.h"
#include "Scripts/Panels/Shared/ModelOf.h"

namespace Tamberlis::Panels {

/// What is left of the entry day's budget, and the page that tells the same of its week and month.
class BudgetPage : public Tracked {
public:
    explicit BudgetPage(ModelOf<BookkeepingDataSet> model) : model(std::move(model)) {}

    /// `pending` has been sent for that day and not yet answered; it counts as booked.
    void SurplusRefresh(DateTime entryDay, Books::Totals pending);

    Task<> BtnShowBudgetSummary();
    void CloseBudgetPage() const { model->ActiveBudget = false; }

private:
    void FillPage() const;
    void FillWeek() const;
    void FillMonth() const;
    int DaysSinceMonday() const { return (day.DayOfWeek() + 6) % 7; }

    ModelOf<BookkeepingDataSet> model;
    DateTime day;
    double budget = 0;
    double surplus = 0;
};

} // namespace Tamberlis::Panels
