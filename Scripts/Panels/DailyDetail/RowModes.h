#pragma once

#include "Scripts/Panels/DailyDetail/DailyDetailDataSet.h"
#include "Scripts/Panels/Shared/ModelOf.h"

namespace Tamberlis::Panels {

/// Slides the rows aside to uncover their delete controls or their unnecessary toggles, and back.
class RowModes {
public:
    using Row = DailyDetailDataSet::ListBillArrayElement;

    explicit RowModes(ModelOf<DailyDetailDataSet> model) : model(std::move(model)) {}

    static bool IsLocked(const Row& row) { return row.TextFake == "1"; }
    static bool CanBeMarked(const Row& row);

    static void BtnDelete(Row& row);
    static void CloseDelete(Row& row);
    void BtnAllDelete() const;
    void BtnCloseAllDelete() const;
    void BtnAllTurnGrey() const;
    void BtnCloseAllTurnGrey() const;

private:
    ModelOf<DailyDetailDataSet> model;
};

} // namespace Tamberlis::Panels
