#pragma once

#include "Scripts/Data/Bills.h"
#include "Scripts/Panels/Bookkeeping/BookkeepingDataSet.h"
#include "Scripts/Panels/Shared/ModelOf.h"

namespace Tamberlis::Panels {

/// Today's entries, and those recorded since the screen was shown, in the order of their recording.
class TodayRows {
public:
    explicit TodayRows(ModelOf<BookkeepingDataSet> model) : model(std::move(model)) {}

    /// Lists what the hub holds for today.
    void Reset() const;
    /// Adds the entry's row and brings it into view.
    void AddReceipt(IReceiptDataSet& entry) const;
    void ScrollBack() const { model->SendBindEvent("BackOrigin", true); }
    void Bounce() const { model->SendBindEvent("ReceiptMoveAnim", true); }

private:
    void Append(IReceiptDataSet& entry) const;

    ModelOf<BookkeepingDataSet> model;
};

} // namespace Tamberlis::Panels
