#pragma once

#include <cstdint>

#include "Scripts/Core/UIBind/PanelEvent.h"
#include "Scripts/Panels/Bookkeeping/BookkeepingDataSet.h"
#include "Scripts/Panels/Bookkeeping/LabelRanking.h"
#include "Scripts/Panels/Shared/ModelOf.h"

namespace Tamberlis::Panels {

/// The label of the next entry: the bar of the most used ones of a side, and the page with all of them.
class LabelBar {
public:
    explicit LabelBar(ModelOf<BookkeepingDataSet> model) : model(std::move(model)) {}

    void Load() { ranking.BookkeepingsInit(); }
    /// Shows the bar of a side as it ranks now, with its first label selected.
    void Reset(Labels::Kind side);
    /// The same, unless that side is shown.
    void RefreshPage(Labels::Kind side);

    void PanelEventReceiptTypeClick(const PanelEvent& event);
    void BtnLabelIcon(const PanelEvent& event) { Select(Labels::IdAt(model->LableReceiptTypes, event.ArrayIndex)); }
    void CloseLabelPage() const { model->ActiveLable = false; }

    std::uint32_t Selected() const { return receiptType; }
    /// The bar keeps its order until it is shown anew.
    void CountUse() { ranking.SetBookkeepings(receiptType, page); }

private:
    void LablePageRefresh() const;
    void Select(std::uint32_t label);

    ModelOf<BookkeepingDataSet> model;
    LabelRanking ranking;
    Labels::Kind page = Labels::Kind::Expense;
    List<std::uint32_t> favorateTypes;
    std::uint32_t receiptType = 0;
};

} // namespace Tamberlis::Panels
