#include "Scripts/Panels/Bookkeeping/TodayRows.h"

#include "Platform/Base/Clock.h"
#include "Platform/Base/Format.h"
#include "Scripts/Panels/Shared/Books.h"
#include "Scripts/Panels/Shared/Labels.h"

namespace Tamberlis::Panels {
namespace {

constexpr float RowHeight = 80;

} // namespace

void TodayRows::Reset() const {
    model->Receipts->Clear();
    const auto entries = Books::EntriesOf(Clock::Today());
    if (!entries || entries->empty()) return;
    for (const auto& entry : *entries) Append(*entry);
    ScrollBack();
    model->SendBindEvent("ReceiptMoveY", static_cast<float>(entries->Count() - 1) * -RowHeight);
    Bounce();
}

void TodayRows::AddReceipt(IReceiptDataSet& entry) const {
    Append(entry);
    ScrollBack();
}

void TodayRows::Append(IReceiptDataSet& entry) const {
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
