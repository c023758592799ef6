/*
 * Gathers the user's fixed records of one kind from all days into a flat list and writes one view
 * row for each. The list and the rows share their order, so a row number from the view can be
 * handed to At. The delete state outlives a rebuild and is put on the new rows.
 */
#include "Scripts/Panels/DreamRecord/FixedRecordList.h"

#include <algorithm>

#include "Platform/Base/Format.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Panels/Shared/MoneyText.h"

namespace Tamberlis::Panels {
namespace {

constexpr Color FixedExpenseColor = Color::FromRgb(0x885757);

void Describe(DreamRecordDataSet::ListRecordArrayElement& row, const FixedRecord& record, Labels::Kind kind) {
    const IReceiptDataSet& receipt = *record.Receipt;
    row.TextMoney = MoneyText(receipt.Money());
    row.TextMoneyMesh = kind == Labels::Kind::Income ? Labels::IncomeColor : FixedExpenseColor;
    row.TextTip = receipt.Remark();
    row.TextDate = Format("每月{0}日{1}", record.Day, Labels::KindName(kind));
    row.TextType = Labels::Name(receipt.Type());
    row.SpriteIcon = Labels::Icon(receipt.Type());
    row.CustomData = receipt.Type();
    // This is the place in the day's whole list, which holds both kinds: after one expense on the
    // same day, an income shows 1 even as the first row. The value is present, as the record has
    // just been read from that list.
    row.TextIndex = ToText(record.Index().value());
}

} // namespace

std::optional<int> FixedRecord::Index() const {
    const auto receipts = DataSetManager::MyUser()->FixedBills->ValueOr(Day);
    // Looked up anew on each call, because the position shifts when the day's list changes.
    if (!receipts || !receipts->Contains(Receipt)) return std::nullopt;
    return static_cast<int>(std::ranges::find(*receipts, Receipt) - receipts->begin());
}

void FixedRecordList::RecordListInit(Labels::Kind kind) {
    records.clear();
    for (const auto& [day, receipts] : *DataSetManager::MyUser()->FixedBills) {
        for (const auto& receipt : *receipts) {
            if (DataSetManager::GetLabelKind(receipt->Type()) == kind) records.push_back({day, receipt});
        }
    }
    model->ListRecords->Resize(Count());
    for (int row = 0; row < Count(); ++row) Describe(model->ListRecords[row], records[row], kind);
    model->TextTitleNumber = ToText(Count());
    SetDeleting(isdeletestate);
}

void FixedRecordList::SetDeleting(bool deleting) {
    isdeletestate = deleting;
    for (int index = 0; index < Count(); ++index) {
        auto& row = model->ListRecords[index];
        row.TweenLeft = row.ActiveDelete = deleting;
    }
}

} // namespace Tamberlis::Panels
