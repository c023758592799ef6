/*
 * Runs the screen on which an entry is typed and sent. The keypad gives the amount and remark, the
 * label bar the type, and the panel itself the date. A finished entry goes through NewEntry to
 * Send, which keeps it in `pending` until the data manager's call returns. ShowFigures hands the
 * pending sums of the entry date to the budget page, so the surplus moves without waiting for the
 * answer. Listeners bring changed bills and added receipts back to the figures and rows.
 */
#include "Scripts/Panels/Bookkeeping/BookkeepingPanel.h"

#include "Platform/Base/Clock.h"
#include "Scripts/Actors/ScreenCats.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Panels/Calendar/CalendarPanel.h"
#include "Scripts/Panels/DailyDetail/DailyDetailPanelParam.h"
#include "Scripts/Panels/Shared/Tutorial.h"

namespace Tamberlis::Panels {

PanelEventCollection BookkeepingPanel::PanelEvents() {
    return {
        {PanelEventId::Close, &BookkeepingPanel::PanelEventClose},
        {PanelEventId::ShowSettingPage, [] { PanelManager::Show(PanelId::System); }},
        {PanelEventId::BtnIncomeIcon, [this] { labels.RefreshPage(Labels::Kind::Income); }},
        {PanelEventId::BtnExpenseIcon, [this] { labels.RefreshPage(Labels::Kind::Expense); }},
        {PanelEventId::BtnShowBillPage, &BookkeepingPanel::BtnShowBillPage},
        {PanelEventId::BtnShowBudgetSummary, &BookkeepingPanel::BtnShowBudgetSummary},
        {PanelEventId::BtnCounterNumber, {keypad, &Keypad::BtnCounterNumber}},
        {PanelEventId::BtnCounterDate, [this] { CalendarPanel::PickEntryDate(counterDate); }},
        {PanelEventId::BtnCounterDot, {keypad, &Keypad::BtnCounterDot}},
        {PanelEventId::BtnCounterDelete, {keypad, &Keypad::BtnCounterDelete}},
        {PanelEventId::BtnCounterComplete, &BookkeepingPanel::BtnCounterComplete},
        {PanelEventId::CloseLabelPage, {labels, &LabelBar::CloseLabelPage}},
        {PanelEventId::BtnLabelIcon, {labels, &LabelBar::BtnLabelIcon}},
        {PanelEventId::CloseBudgetPage, {budget, &BudgetPage::CloseBudgetPage}},
        {PanelEventId::ReceiptTypeClick, {labels, &LabelBar::PanelEventReceiptTypeClick}},
    };
}

void BookkeepingPanel::RegisterEvents() {
    AddEventListener(PanelEventHandlerId::SetCounterDate, &BookkeepingPanel::SetCounterDate);
    AddEventListener(PanelEventHandlerId::AddReceipt, &BookkeepingPanel::AddReceipt);
    AddEventListener(PanelEventHandlerId::GuideBookkeepingOver, {guide, &BookkeepingGuide::GuideBookkeepingOver});
    AddEventListener(PanelEventHandlerId::DialogueNext, {guide, &BookkeepingGuide::DialogueNext});
    DataSetManager::BillsChanged().Add({this, &BookkeepingPanel::OnBillsChanged});
}

void BookkeepingPanel::OnLoad() {
    Panel::OnLoad();
    // Has to exist before OnShow, which runs it.
    loadCatTask = NewTask(&BookkeepingPanel::LoadCatAsync);
    labels.Load();
}

void BookkeepingPanel::OnShow(const Object&) {
    keypad.ClearCounter();
    labels.Reset(Labels::Kind::Expense);
    isDatePicked = false;
    ShowDate(Clock::Now());
    rows.Reset();
    // A pet id of 0 means no cat to load.
    if (const std::uint32_t pet = DataSetManager::MyUser()->PetID) loadCatTask->Run(pet);
    guide.OnShow();
}

void BookkeepingPanel::PanelEventClose() {
    if (Tutorial::IsOn()) PanelManager::Close(PanelId::Dialogue);
    // The tutorial returns to the store page, ordinary use to the main page.
    PanelManager::Show(Tutorial::IsOn() ? PanelId::StorePage : PanelId::MainPage);
    Close();
}

void BookkeepingPanel::BtnShowBillPage() {
    BookkeepingGuide::OnDetailsOpened();
    // Opens today's details, even when another entry date has been picked.
    PanelManager::Show(PanelId::DailyDetail, DailyDetailPanelParam{PanelId::Bookkeeping, Clock::Today()});
    Close();
}

void BookkeepingPanel::BtnShowBudgetSummary() {
    guide.OnBudgetOpened();
    budget.BtnShowBudgetSummary().Forget();
}

Task<> BookkeepingPanel::LoadCatAsync(CancellationToken, std::uint32_t petId) {
    const auto cat = co_await BKCats.Show(petId, DataSet->CatManager->Owner());
    cat->GetComponent<BookKeepingCat>()->SetCatSound(DataSet->CatSound);
}

void BookkeepingPanel::SetCounterDate(DateTime date) {
    // The flag keeps BtnCounterComplete from moving the date on to the present time.
    isDatePicked = true;
    ShowDate(date);
}

void BookkeepingPanel::ShowDate(DateTime date) {
    counterDate = date;
    DataSet->TextDate = date.ToString("MM-dd");
    ShowFigures();
    if (IsShow()) DataSetManager::HoldMonth(date).Forget();
}

void BookkeepingPanel::OnBillsChanged() {
    // A hidden panel can skip this, because OnShow draws the figures and resets the rows anyway.
    if (!IsShow()) return;
    ShowFigures();
    rows.Reconcile();
}

void BookkeepingPanel::ShowFigures() {
    Books::Totals expected;
    for (const auto& entry : pending) {
        // With the 5th as entry date, a pending 20 for the 5th is counted and a pending 30 for the
        // 4th is not.
        if (entry->RecordTime->Date() != counterDate.Date()) continue;
        (Labels::IsExpense(entry->Type) ? expected.Pay : expected.Income) += entry->Money;
    }
    budget.SurplusRefresh(counterDate, expected);
}

void BookkeepingPanel::BtnCounterComplete() {
    const auto amount = keypad.PositiveResult();
    // Without a positive amount nothing is sent, and the counter is not cleared here.
    if (!amount) return;
    // Past midnight, the day on the key still holds for this entry.
    if (!isDatePicked && counterDate.Date() == Clock::Today()) counterDate = Clock::Now();
    // NewEntry reads the remark, label and date at this point, so it has to come before the
    // counter is cleared and the date moves on. The answer is not waited for, and the next entry
    // can be typed meanwhile.
    Send(NewEntry(*amount)).Forget();
    keypad.ClearCounter();
    rows.Bounce();
    labels.CloseLabelPage();
    labels.CountUse();
    // Shown at 23:58 on the 4th and completed at 00:03 on the 5th, the entry keeps the 4th, and
    // this line then moves the screen to the 5th. A picked date stays for the next entry.
    ShowDate(isDatePicked ? counterDate : Clock::Now());
}

Ref<IReceiptDataSet> BookkeepingPanel::NewEntry(double amount) const {
    const auto entry = DataSetFactory::Instantiate<IReceiptDataSet>();
    entry->Type = labels.Selected();
    entry->Money = amount;
    entry->Remark = keypad.Remark();
    // RecordTime is the day the entry is booked under, Time the moment it was entered. They differ
    // when a date was picked.
    entry->RecordTime = counterDate;
    entry->Time = Clock::Now();
    return entry;
}

Task<> BookkeepingPanel::Send(Ref<IReceiptDataSet> entry) {
    // Added before the wait, so the ShowDate call that ends BtnCounterComplete already counts this
    // entry.
    pending.push_back(entry);
    co_await DataSetManager::AddReceipt(entry->RecordTime, entry);
    // Once booked, an entry left in the list would count twice: 20 booked and 20 pending would
    // show as 40. The figures are therefore drawn again after the removal.
    pending.Remove(entry);
    ShowFigures();
}

void BookkeepingPanel::AddReceipt(const Ref<IReceiptDataSet>& entry) {
    rows.AddReceipt(entry);
    // The hint points at the newest row, so the row is added first. Income, and expenses booked
    // under another day, do not start it.
    if (Labels::IsExpense(entry->Type) && entry->RecordTime->Date() == Clock::Today()) guide.OnExpenseListed().Forget();
}

} // namespace Tamberlis::Panels
