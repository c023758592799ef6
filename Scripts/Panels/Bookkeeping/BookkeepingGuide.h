#pragma once

#include <cstdint>

#include "Platform/Tasks/Task.h"
#include "Scripts/Panels/Bookkeeping/BookkeepingDataSet.h"
#include "Scripts/Panels/Shared/ModelOf.h"

namespace Tamberlis::Panels {

/// The screen's step of the first-run tutorial, and its own two: to the budget page, and to the day's details.
class BookkeepingGuide : public Tracked {
public:
    explicit BookkeepingGuide(ModelOf<BookkeepingDataSet> model) : model(std::move(model)) {}

    void OnShow() const;
    void GuideBookkeepingOver() const;
    void DialogueNext(const Object& line) const;
    void OnBudgetOpened() const;
    /// An expense of today has become the newest row.
    Task<> OnExpenseListed();
    static void OnDetailsOpened();

private:
    void GuidanceInit() const;

    ModelOf<BookkeepingDataSet> model;
};

} // namespace Tamberlis::Panels
