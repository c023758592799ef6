#pragma once

#include "Scripts/Panels/DailyDetail/BillChanges.h"
#include "Scripts/Panels/Shared/Keypad.h"
#include "Scripts/Panels/Shared/LabelPicker.h"

namespace Tamberlis::Panels {

/// The keypad, opened on one entry.
class BillEditor {
public:
    BillEditor(ModelOf<DailyDetailDataSet> model, BillChanges& changes)
        : Keys(model), Picker(model), model(model), changes(changes) {}

    void Open(Ref<IReceiptDataSet> entry, DateTime day);
    void Close();

    void BtnCounterDate() const;
    void SetCounterDate(DateTime picked);
    /// Sends the edit, or the move to another day, and closes. False when the amount cannot be booked.
    bool BtnCounterComplete();

    Keypad Keys;
    LabelPicker Picker;

private:
    bool IsMoved() const { return counterDate.Date() != date.Date(); }
    Ref<IReceiptDataSet> Edited(double amount) const;

    ModelOf<DailyDetailDataSet> model;
    BillChanges& changes;
    Ref<IReceiptDataSet> old;
    /// The entry's day, and the date on the keypad.
    DateTime date;
    DateTime counterDate;
};

} // namespace Tamberlis::Panels
