/*
 * Opens the keypad on an entry and turns the input into a changed copy, leaving the old entry as
 * it was. Open notes the entry and its day, and SetCounterDate takes a newly picked date. On
 * completion the two dates are compared: the same day makes an edit, another day a move.
 */
#include "Scripts/Panels/DailyDetail/BillEditor.h"

#include "Platform/Base/Format.h"
#include "Scripts/Data/DataSetFactory.h"
#include "Scripts/Panels/Calendar/CalendarPanel.h"

namespace Tamberlis::Panels {

void BillEditor::Open(Ref<IReceiptDataSet> entry, DateTime day) {
    old = std::move(entry);
    date = day;
    SetCounterDate(day);
    model->ActiveCounter = true;
    Keys.Open(ToText(old->Money()), old->Remark);
    Picker.Reset(old->Type);
}

void BillEditor::Close() {
    model->ActiveCounter = model->ActiveLable = false;
    Keys.ClearCounter();
}

void BillEditor::BtnCounterDate() const {
    CalendarPanel::PickEntryDate(date);
}

void BillEditor::SetCounterDate(DateTime picked) {
    counterDate = picked;
    model->TextCounterDate = picked.ToString("MM-dd");
}

bool BillEditor::BtnCounterComplete() {
    const auto amount = Keys.PositiveResult();
    if (!amount) return false;
    // The copy is built before Close clears the keypad that it reads from.
    const auto edited = Edited(*amount);
    (IsMoved() ? changes.Move(old, edited) : changes.Edit(old, edited)).Forget();
    Close();
    return true;
}

Ref<IReceiptDataSet> BillEditor::Edited(double amount) const {
    // A date at midnight counts as a day without a time. An entry of 14:30 then keeps its time,
    // while a picked 09:05 on the same day replaces it.
    const bool keepsTime = !IsMoved() && counterDate == counterDate.Date();
    const auto entry = DataSetFactory::Instantiate<IReceiptDataSet>();
    entry->Type = Picker.Chosen();
    entry->Money = amount;
    entry->Remark = Keys.Remark().empty() ? old->Remark() : Keys.Remark();
    entry->RecordTime = keepsTime ? old->RecordTime() : counterDate;
    entry->IsUnnecessary = old->IsUnnecessary();
    // BillRows::EditBill recognises the changed entry by this creation time.
    entry->Time = old->Time();
    return entry;
}

} // namespace Tamberlis::Panels
