/*
 * Routes the taps and app events of one day's ledger to the row list, the row modes, the editor
 * and the tutorial, and does here what needs several of them. A showing stores its parameter,
 * fills the head and lists the rows at once, then brings them up to date when the month has been
 * asked for. Handlers ask `changes` whether a change is under way and `guide` which row is meant
 * before they edit or delete.
 */
#include "Scripts/Panels/DailyDetail/DailyDetailPanel.h"

#include "Platform/Base/Console.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Panels/DailyDetail/DayHeader.h"
#include "Scripts/Panels/Shared/Books.h"
#include "Scripts/Panels/Shared/ScreenTutorial.h"

namespace Tamberlis::Panels {

PanelEventCollection DailyDetailPanel::PanelEvents() {
    return {
        {PanelEventId::Close, &DailyDetailPanel::PanelEventClose},
        {PanelEventId::BtnEditInfo, &DailyDetailPanel::BtnEditInfo},
        {PanelEventId::BtnDelete, [this](const PanelEvent& event) { RowModes::BtnDelete(rows[event.ArrayIndex]); }},
        {PanelEventId::BtnAllDelete, &DailyDetailPanel::BtnAllDelete},
        {PanelEventId::BtnCloseAllDelete, {modes, &RowModes::BtnCloseAllDelete}},
        {PanelEventId::BtnAllTurnGrey, &DailyDetailPanel::BtnAllTurnGrey},
        {PanelEventId::BtnCloseAllTurnGrey, {modes, &RowModes::BtnCloseAllTurnGrey}},
        {PanelEventId::BtnCounterNumber, {editor.Keys, &Keypad::BtnCounterNumber}},
        {PanelEventId::BtnCounterDate, {editor, &BillEditor::BtnCounterDate}},
        {PanelEventId::BtnCounterDot, {editor.Keys, &Keypad::BtnCounterDot}},
        {PanelEventId::BtnCounterDelete, {editor.Keys, &Keypad::BtnCounterDelete}},
        {PanelEventId::BtnCounterComplete, &DailyDetailPanel::BtnCounterComplete},
        {PanelEventId::BtnCounterType, {editor.Picker, &LabelPicker::BtnCounterType}},
        {PanelEventId::BtnLabelTypeCLose, {editor.Picker, &LabelPicker::BtnLabelTypeCLose}},
        {PanelEventId::BtnChooseLabel, {editor.Picker, &LabelPicker::BtnChooseLabel}},
        {PanelEventId::BtnDeleteBill, &DailyDetailPanel::BtnDeleteBill},
        {PanelEventId::BtnTurnGrey, &DailyDetailPanel::Turn},
        {PanelEventId::BtnKeyRemarks, [] { BtnKeyRemarks(); }},
        {PanelEventId::CloseKeyBoard, &DailyDetailPanel::CloseKeyBoard},
    };
}

void DailyDetailPanel::RegisterEvents() {
    AddEventListener(PanelEventHandlerId::DeleteBill, rows, &BillRows::DeleteBill);
    AddEventListener(PanelEventHandlerId::EditBill, rows, &BillRows::EditBill);
    AddEventListener(PanelEventHandlerId::SetCounterDate, editor, &BillEditor::SetCounterDate);
    AddEventListener(PanelEventHandlerId::DiaLoguefinish, {guide, &DailyDetailGuide::DiaLoguefinish});
    DataSetManager::BillsChanged().Add({this, &DailyDetailPanel::OnBillsChanged});
}

void DailyDetailPanel::OnShow(DailyDetailPanelParam param) {
    // ListDay compares its day with this copy and PanelEventClose reads the way back from it, so
    // it is set before anything else runs.
    panelParam = param;
    editor.Close();
    Restart(DataSet->TweenDetail);
    DayHeader::Init(*DataSet, param.showDate);
    ListDay().Forget();
}

Task<> DailyDetailPanel::ListDay() {
    const DateTime day = panelParam.showDate;
    DataSet->TextEmpty = "正在翻账本…";
    rows.Show(day);
    const bool isHeld = co_await DataSetManager::HoldMonth(day);
    // The wait can outlast the showing. If the panel has meanwhile been shown for another day,
    // this run stops here, or it would write its text over that of the newer one.
    if (day != panelParam.showDate) co_return;
    DataSet->TextEmpty = isHeld ? "这一天还没有记账" : "账本没能取到，稍后再来看看吧";
    rows.Reconcile();
    if (!Books::EntriesOf(day)) Console::Log("TodayNotHasReceipts1");
    guide.OnListed().Forget();
}

void DailyDetailPanel::OnBillsChanged() {
    // A change of its own brings the rows up to date when it ends.
    if (IsShow() && !changes.IsBusy()) rows.Reconcile();
}

void DailyDetailPanel::PanelEventClose() {
    Close();
    if (panelParam.fromPanel != 0) PanelManager::Show(panelParam.fromPanel);
}

void DailyDetailPanel::BtnEditInfo(const PanelEvent& event) {
    const int row = guide.Target(event.ArrayIndex);
    // A tap on a row whose delete control is uncovered only slides the row back; the editor takes
    // a second tap.
    if (rows[row].ActiveDelete) return RowModes::CloseDelete(rows[row]);
    if (RowModes::IsLocked(rows[row]) || rows[row].ActiveTurnGrey || changes.IsBusy()) return;
    editor.Open(rows.Entries()[row], rows.Day());
    guide.Guidance2();
}

void DailyDetailPanel::BtnAllDelete() {
    modes.BtnAllDelete();
    guide.Guidance2();
}

void DailyDetailPanel::BtnAllTurnGrey() {
    modes.BtnAllTurnGrey();
    guide.Guidance2();
}

void DailyDetailPanel::BtnDeleteBill(const PanelEvent& event) {
    const int row = guide.Target(event.ArrayIndex);
    // The demo entry is let past the check for a list that has just changed, but not past the one
    // for a change still under way.
    if (changes.IsBusy() || (rows.HaveJustChanged() && !rows.Demo())) return;
    RowModes::CloseDelete(rows[row]);
    // The deletion is started and not awaited, so the tutorial moves on while it may still be
    // running.
    changes.Delete(rows.Entries()[row]).Forget();
    guide.Guidance2();
}

// The event is taken by value because a coroutine can go on after the caller's event is gone.
Task<> DailyDetailPanel::Turn(PanelEvent event) {
    if (changes.IsBusy()) co_return;
    const auto entry = rows.Entries()[event.ArrayIndex];
    // The flag is flipped on a second entry filled from the first, because Edit is given both the
    // old state and the new one.
    const auto turned = DataSetFactory::Instantiate<IReceiptDataSet>();
    turned->RefreshData(*entry);
    turned->IsUnnecessary = !entry->IsUnnecessary;
    // The row shows the new state at once, without waiting for the edit to end.
    rows[event.ArrayIndex].ActiveGrey = turned->IsUnnecessary();

    const DateTime day = rows.Day();
    co_await changes.Edit(entry, turned);
    // Running the mode again sets the toggles right after the edit. If another day is listed by
    // now, its rows must not be put into marking mode by this one.
    if (day == rows.Day()) BtnAllTurnGrey();
}

void DailyDetailPanel::BtnCounterComplete() {
    if (editor.BtnCounterComplete()) guide.Guidance2();
}

void DailyDetailPanel::BtnKeyRemarks() {
    if (ScreenTutorial::IsOn()) PanelManager::Close(PanelId::Guide);
}

void DailyDetailPanel::CloseKeyBoard() {
    // While the tutorial is on, the editor cannot be dismissed this way in the middle of a step.
    if (!ScreenTutorial::IsOn()) editor.Close();
}

} // namespace Tamberlis::Panels
