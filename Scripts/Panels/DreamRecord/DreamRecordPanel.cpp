/*
 * Lets the user keep the fixed incomes or the fixed expenses of a month, depending on the kind it
 * was opened with. Choosing a day or a record stores it in edited and opens the keypad; completing
 * the keypad turns that into a request to add or change a receipt. Follow marks the day as busy
 * until the answer is there, and the list and the calendar are drawn again afterwards. Closing
 * tells the dream panel to refresh its sum.
 */
#include "Scripts/Panels/DreamRecord/DreamRecordPanel.h"

#include "Platform/Base/Format.h"
#include "Scripts/Config/TipsConfig.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Panels/Shared/Tutorial.h"

namespace Tamberlis::Panels {
namespace {

constexpr int MostRecords = 20;
constexpr int IncomeTip = 116;
constexpr int ExpenseTip = 117;

} // namespace

PanelEventCollection DreamRecordPanel::PanelEvents() {
    return {
        {PanelEventId::Close, &DreamRecordPanel::PanelEventClose},
        {PanelEventId::BtnDate, &DreamRecordPanel::BtnDate},
        {PanelEventId::DeleteAll, {list, &FixedRecordList::DeleteAllState}},
        {PanelEventId::BtnRecord, &DreamRecordPanel::BtnRecord},
        {PanelEventId::BtnDeleteRecord, &DreamRecordPanel::BtnDeleteRecord},
        {PanelEventId::BtnCounterClose, &DreamRecordPanel::BtnCounterClose},
        {PanelEventId::BtnCounterNumber, {keypad, &Keypad::BtnCounterNumber}},
        {PanelEventId::BtnCounterDot, {keypad, &Keypad::BtnCounterDot}},
        {PanelEventId::BtnCounterDelete, {keypad, &Keypad::BtnCounterDelete}},
        {PanelEventId::BtnCounterComplete, &DreamRecordPanel::BtnCounterComplete},
        {PanelEventId::BtnCounterType, {picker, &LabelPicker::BtnCounterType}},
        {PanelEventId::BtnLabelTypeCLose, {picker, &LabelPicker::BtnLabelTypeCLose}},
        {PanelEventId::BtnChooseLabel, {picker, &LabelPicker::BtnChooseLabel}},
    };
}

void DreamRecordPanel::RegisterEvents() {
    AddEventListener(PanelEventHandlerId::RecordListRefresh, &DreamRecordPanel::RecordListRefresh);
}

void DreamRecordPanel::OnShow(Labels::Kind kind) {
    panelType = kind;
    // Clears what an earlier showing may have left on the keypad.
    BtnCounterClose();
    DataSet->DescribeTxt = TipsConfig::At(IsExpense() ? ExpenseTip : IncomeTip).Tips;
    DataSet->TextRecordTitle = "固定" + Labels::KindName(kind) + "记录";
    list.SetDeleting(false);
    list.RecordListInit(kind);
    calendar.CalendarInitiate();
    // The guide is closed while the records are open; PanelEventClose shows it again.
    if (Tutorial::IsOn()) PanelManager::Close(PanelId::Guide);
}

void DreamRecordPanel::PanelEventClose() {
    Close();
    // Sent before the guide returns, because the dream panel moves the tutorial's hand on this
    // event.
    EventManager::Send(IsExpense() ? PanelEventHandlerId::DreamFixExpenseUpdate
                                   : PanelEventHandlerId::DreamFixIncomeUpdate);
    if (Tutorial::IsOn()) PanelManager::Show(PanelId::Guide);
}

// Also leaves the deleting mode, which Redraw keeps so that several records can be deleted in a
// row.
void DreamRecordPanel::RecordListRefresh() {
    list.SetDeleting(false);
    Redraw();
}

void DreamRecordPanel::Redraw() {
    list.RecordListInit(panelType);
    calendar.CalendarInfoRefresh();
}

void DreamRecordPanel::BtnDate(const PanelEvent& event) {
    // The day is chosen even when the list is full; from 20 records on, just the keypad stays
    // shut.
    const int day = calendar.Choose(event.ArrayIndex);
    if (list.Count() >= MostRecords) return;
    // The null receipt marks a new record, which BtnCounterComplete tells from a change by it.
    OpenKeypad({day, nullptr});
    keypad.Open("");
    picker.Reset(IsExpense() ? BookkeepingLabelConfig::ExpenseLabelBegin()
                             : BookkeepingLabelConfig::IncomeLabelBegin());
}

void DreamRecordPanel::BtnRecord(const PanelEvent& event) {
    const FixedRecord record = list.At(event.ArrayIndex);
    // While a request for that day is under way its records may still change, so none of them can
    // be opened.
    if (busyDays.Contains(record.Day)) return;
    OpenKeypad(record);
    keypad.Open(ToText(record.Receipt->Money()), record.Receipt->Remark());
    picker.Reset(record.Receipt->Type());
}

void DreamRecordPanel::BtnDeleteRecord(const PanelEvent& event) {
    const FixedRecord record = list.At(event.ArrayIndex);
    const auto index = record.Index();
    // Without an index there is nothing to address the deletion to.
    if (!index || busyDays.Contains(record.Day)) return;
    Follow(record.Day, DataSetManager::DeleteFixedReceipt(record.Day, *index)).Forget();
}

void DreamRecordPanel::OpenKeypad(const FixedRecord& record) {
    edited = record;
    DataSet->ActiveCounter = true;
    DataSet->TextFixedDate = Format("每月{0}号", record.Day);
}

void DreamRecordPanel::BtnCounterClose() {
    keypad.ClearCounter();
    picker.Reset(0);
    DataSet->ActiveCounter = false;
}

void DreamRecordPanel::BtnCounterComplete() {
    const auto money = keypad.Result();
    // Without a result the keypad stays open and nothing is sent.
    if (!money) return;
    const auto receipt = DataSetFactory::Instantiate<IReceiptDataSet>();
    receipt->Money = *money;
    receipt->Remark = keypad.Remark();
    receipt->Type = picker.Chosen();
    if (!edited.Receipt) {
        // A change whose record no longer has an index sends nothing, but the keypad closes all
        // the same.
        Follow(edited.Day, DataSetManager::AddFixedReceipt(edited.Day, receipt)).Forget();
    } else if (const auto index = edited.Index()) {
        Follow(edited.Day, DataSetManager::EditFixedReceipt(edited.Day, *index, receipt)).Forget();
    }
    // Comes after the amount, remark and label have been copied, because closing clears them. The
    // redraw does not wait for the answer; Follow draws once more when it arrives.
    BtnCounterClose();
    Redraw();
}

// Bars opening and deleting the day's records until the answer is there; adding to the day does
// not look at the mark. Success and failure end alike, with the mark gone and the view redrawn.
Task<> DreamRecordPanel::Follow(int day, Task<bool> request) {
    busyDays.push_back(day);
    co_await request;
    busyDays.Remove(day);
    // After a lost answer the records have been pulled again.
    Redraw();
}

} // namespace Tamberlis::Panels
