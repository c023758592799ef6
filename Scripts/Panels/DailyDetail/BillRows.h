#pragma once

#include "Platform/Tasks/Task.h"
#include "Scripts/Data/Bills.h"
#include "Scripts/Panels/DailyDetail/DailyDetailDataSet.h"
#include "Scripts/Panels/Shared/ModelOf.h"

namespace Tamberlis::Panels {

/// The rows of one day, each with the entry that it shows. They keep their order until the day is listed anew.
class BillRows : public Tracked {
public:
    using Entry = Ref<IReceiptDataSet>;

    explicit BillRows(ModelOf<DailyDetailDataSet> model) : model(std::move(model)) {}

    DateTime Day() const { return date; }
    const List<Entry>& Entries() const { return receipts_Sorted; }
    DailyDetailDataSet::ListBillArrayElement& operator[](int row) const { return model->ListBills[row]; }

    /// Lists what the hub holds for the day, newest first, and the unnecessary entries last.
    void Show(DateTime day);
    /// Lists the day anew if the hub's entries are no longer those of the rows.
    void Reconcile();

    /// Whether a tap may have been meant for what was in a row's place before, as the second of a double tap is.
    bool HaveJustChanged() const;
    /// These two follow the hub's news of a row. News that belongs to an earlier list changes nothing.
    void DeleteBill(int row);
    void EditBill(int row);

    /// The tutorial's entry, or null. It is only on the screen: neither the hub nor the server knows of it.
    const Entry& Demo() const { return demo; }
    /// Adds it, replaces it or, with null, removes it.
    void SetDemo(Entry entry);

private:
    void ListBillsInit();
    void Put(int row, Entry entry);
    void Remove(int row);
    void OnChanged();
    Task<> Delayer();

    ModelOf<DailyDetailDataSet> model;
    DateTime date;
    /// The hub's list that the rows were made from; a pull replaces it.
    Ref<List<Entry>> receipts;
    List<Entry> receipts_Sorted;
    Entry demo;
    double changedAt = 0;
};

} // namespace Tamberlis::Panels
