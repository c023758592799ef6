#pragma once

#include "Platform/Tasks/Task.h"
#include "Scripts/Data/Dreams.h"
#include "Scripts/Panels/Dream/DreamDataSet.h"
#include "Scripts/Panels/Shared/ModelOf.h"

namespace Tamberlis::Panels {

/// The form of the dream screen: fills it from the current dream, and makes the records that save it.
class DreamPage {
public:
    explicit DreamPage(ModelOf<DreamDataSet> model) : model(std::move(model)) {}

    /// Turns to a slot, from 1 to 4, and fills the form.
    void DreamPageChange(int index);
    /// Shows the current dream, or an empty one, dropping whatever was not saved.
    void SetDreamPageInfo();
    void ShowFixedIncome() const;
    void ShowFixedPay() const;
    /// Shows the tutorial's own estimate in place of the server's figures, if the form can be read.
    void MoneyResult() const;

    /// It goes out with the next save.
    void SetInitialMoney(double money) const { tempDataSet->InitialMoney = money; }
    /// The date in the form, or else the one that an empty form proposes.
    DateTime TargetDate() const;

    /// The dream as the form has it; null while its amount or its date cannot be read.
    Ref<IDreamDataSet> Edited() const;
    /// The dream as it is stored, marked as abandoned.
    Ref<IDreamDataSet> Abandoned() const;
    /// Tells whether the server accepted the dream for this slot; by then the dreams have been pulled again.
    Task<bool> SetDreamDat(Ref<IDreamDataSet> dream) const;

private:
    void ShowProgress(const IDreamRecoverdDataSet& dream) const;

    ModelOf<DreamDataSet> model;
    int pageIndex = 1;
    Ref<IDreamRecoverdDataSet> RecoverdtempDataSet;
    /// Holds what the form has no field for.
    Ref<IDreamDataSet> tempDataSet;
};

} // namespace Tamberlis::Panels
