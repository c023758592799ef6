/*
 * Shows today's entries as rows of the model and remembers in a list which entries those rows
 * stand for. Reset rebuilds both from the hub, Reconcile does so only when the hub's entries
 * differ from the remembered ones, and AddReceipt appends a single row. Scrolling is requested
 * through bind events.
 */
#include "Scripts/Panels/Bookkeeping/TodayRows.h"

#include "Platform/Base/Clock.h"
#include "Platform/Base/Format.h"
#include "Scripts/Panels/Shared/Books.h"
#include "Scripts/Panels/Shared/Labels.h"

namespace Tamberlis::Panels {
namespace {

constexpr float RowHeight = 80;

List<Ref<IReceiptDataSet>> HeldToday() {
    const auto entries = Books::EntriesOf(Clock::Today());
    // A day without a list counts as an empty one.
    return entries ? *entries : List<Ref<IReceiptDataSet>>();
}

} // namespace

void TodayRows::Reset() {
    model->Receipts->Clear();
    listed = HeldToday();
    if (listed.empty()) return;
    for (const auto& entry : listed) Append(*entry);
    ScrollBack();
    // Each row after the first moves the list by one row height: five entries give 4 * -80 = -320.
    model->SendBindEvent("ReceiptMoveY", static_cast<float>(listed.Count() - 1) * -RowHeight);
    Bounce();
}

void TodayRows::Reconcile() {
    if (listed != HeldToday()) Reset();
}

void TodayRows::AddReceipt(const Ref<IReceiptDataSet>& entry) {
    Append(*entry);
    // An entry of another day gets a row but is not remembered, or Reconcile would find a
    // difference and drop its row. Append has already set the record time to local time, which
    // this check reads.
    if (entry->RecordTime->Date() == Clock::Today()) listed.push_back(entry);
    ScrollBack();
}

void TodayRows::Append(IReceiptDataSet& entry) const {
    // This changes the entry itself, not just its row.
    entry.RecordTime = Books::LocalTime(entry);
    BookkeepingDataSet::ReceiptArrayElement row;
    row.Name = Labels::Name(entry.Type);
    row.IconName = Labels::Icon(entry.Type);
    row.Money = "￥" + ToText(entry.Money());
    row.MoneyMesh = Labels::MoneyColor(entry.Type);
    row.Remark = entry.Remark();
    row.Time = entry.RecordTime->ToString("HH:mm") + (Labels::IsExpense(entry.Type) ? "支出" : "收入");
    model->Receipts->Add(row);
}

} // namespace Tamberlis::Panels
