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
    void Reset();
    /// The same, if the rows of today are no longer those entries.
    void Reconcile();
    /// Adds the entry's row and brings it into view.
    void AddReceipt(const Ref<IReceiptDataSet>& entry);
    void ScrollBack() const { model->SendBindEvent("BackOrigin", true); }
    void Bounce() const { model->SendBindEvent("ReceiptMoveAnim", true); }

private:
    void Append(IReceiptDataSet& entry) const;

    ModelOf<BookkeepingDataSet> model;
    /// The entries behind the rows of today.
    List<Ref<IReceiptDataSet>> listed;
};

} // namespace Tamberlis::Panels
