/*
 * Keeps the rows on the screen and the sorted entries in step, so that one row number means the
 * same entry in both. ListBillsInit builds the two from the hub's list and the tutorial's entry,
 * and Put and Remove change a single place in both. Each change ends in OnChanged, which updates
 * the day's totals and notes the time for HaveJustChanged.
 */
#include "Scripts/Panels/DailyDetail/BillRows.h"

#include <algorithm>
#include <functional>

#include "Platform/Base/Format.h"
#include "Platform/Layout/Layout.h"
#include "Platform/Tasks/FrameLoop.h"
#include "Platform/Tasks/Waits.h"
#include "Scripts/Panels/DailyDetail/DayHeader.h"
#include "Scripts/Panels/Shared/Books.h"
#include "Scripts/Panels/Shared/Labels.h"

namespace Tamberlis::Panels {
namespace {

constexpr double DoubleTapSeconds = 0.4;

bool IsNecessary(const BillRows::Entry& entry) {
    return !entry->IsUnnecessary;
}

void Sort(List<BillRows::Entry>& entries) {
    std::ranges::stable_sort(entries, std::greater(), [](const auto& entry) { return Books::LocalTime(*entry); });
    // The partition returns the unnecessary entries at the end, and reversing them puts their
    // oldest first. With 9:00 and 12:00 necessary and 10:00 and 11:00 not, the order becomes
    // 12:00, 9:00, 10:00, 11:00.
    std::ranges::reverse(std::ranges::stable_partition(entries, IsNecessary));
}

void Describe(DailyDetailDataSet::ListBillArrayElement& row, const IReceiptDataSet& entry) {
    row.TextTypeName = Labels::Name(entry.Type);
    row.TextIcon = Labels::Icon(entry.Type);
    row.TextMoney = Format("¥{0:0.00}", entry.Money());
    row.TextMoneyColor = Labels::MoneyColor(entry.Type);
    row.TextTime = Books::LocalTime(entry).ToString("HH:mm");
    row.TextTip = entry.Remark();
    row.TextFake = ToText(entry.Fake());
    row.ActiveGrey = entry.IsUnnecessary();
    row.CustomData = Object(entry.Type());
}

} // namespace

void BillRows::Show(DateTime day) {
    date = day;
    demo = nullptr;
    ListBillsInit();
}

void BillRows::Reconcile() {
    auto listed = receipts_Sorted;
    // The hub does not have the tutorial's entry, so it must not count as a difference.
    listed.Remove(demo);
    const auto held = Books::EntriesOf(date);
    // The comparison ignores order, so rows that an edit has put out of order stay where they are.
    if (held != receipts || (held && !std::ranges::is_permutation(*held, listed))) return ListBillsInit();
    // The same entries may have changed in place, so their rows are written again.
    for (int row = 0; row < receipts_Sorted.Count(); ++row) Describe((*this)[row], *receipts_Sorted[row]);
    OnChanged();
}

bool BillRows::HaveJustChanged() const {
    // After a change at 10.0 seconds, a tap at 10.3 still counts as too early, and one at 10.5
    // does not.
    return FrameLoop::Time(TimeKind::Real) - changedAt < DoubleTapSeconds;
}

void BillRows::DeleteBill(int row) {
    if (!receipts_Sorted.HasIndex(row) || receipts_Sorted[row] == demo) return;
    // The row goes only if the hub has really dropped its entry. An entry other than the
    // tutorial's came from the hub's list, so that list is not null here, whereas EditBill has to
    // check.
    if (!receipts->Contains(receipts_Sorted[row])) Remove(row);
}

void BillRows::EditBill(int row) {
    if (!receipts_Sorted.HasIndex(row) || !receipts || receipts->Contains(receipts_Sorted[row])) return;
    const DateTime created = receipts_Sorted[row]->Time;
    // An edited entry is a new object, and the creation time ties it to the one on the row.
    const auto edited = std::ranges::find_if(*receipts, [&](const Entry& entry) { return entry->Time() == created; });
    // An entry that already has a row is not put on a second one.
    if (edited != receipts->end() && !receipts_Sorted.Contains(*edited)) Put(row, *edited);
}

void BillRows::SetDemo(Entry entry) {
    // The new entry is stored while the old one is searched for. Without an old one no row is
    // found, and listing the day anew brings the new one in.
    const int row = receipts_Sorted.IndexOf(std::exchange(demo, entry));
    if (row < 0) return ListBillsInit();
    entry ? Put(row, entry) : Remove(row);
}

void BillRows::ListBillsInit() {
    receipts = Books::EntriesOf(date);
    receipts_Sorted = receipts ? *receipts : List<Entry>();
    if (demo) receipts_Sorted.push_back(demo);
    Sort(receipts_Sorted);
    model->ActiveDeleteMode = model->ActiveTurnGreyMode = false;
    model->ListBills->Clear();
    model->ListBills->Resize(receipts_Sorted.Count(),
                             [this](int row, auto& element) { Describe(element, *receipts_Sorted[row]); });
    OnChanged();
    Delayer().Forget();
}

void BillRows::Put(int row, Entry entry) {
    // The row is written first, because the next line moves the entry away.
    Describe((*this)[row], *entry);
    receipts_Sorted[row] = std::move(entry);
    OnChanged();
}

void BillRows::Remove(int row) {
    receipts_Sorted.RemoveAt(row);
    model->ListBills->RemoveAt(row);
    // With the last row gone, a mode would only leave its "done" button with nothing to do (see RowModes).
    if (receipts_Sorted.empty()) model->ActiveDeleteMode = model->ActiveTurnGreyMode = false;
    OnChanged();
}

void BillRows::OnChanged() {
    changedAt = FrameLoop::Time(TimeKind::Real);
    // This also holds for an empty day.
    model->UnnecessaryLabel = std::ranges::all_of(receipts_Sorted, IsNecessary);
    DayHeader::MoneyInfoReset(*model, date);
    Layout::MarkForRebuild(model->TransformDaily->Owner());
}

Task<> BillRows::Delayer() {
    // The refresh is announced a tenth of a second after the rows were listed, in real time.
    co_await DelayRealTime(0.1);
    model->SendBindEvent("ContentRefresh", true);
}

} // namespace Tamberlis::Panels
