/*
 * Assembles the bookkeeping screen from parts that share the panel's DataSet. What one part writes
 * there another can read: the budget page sets ActiveBudget, and the guide looks at it before
 * giving a hint. The panel keeps the entry date and the unanswered entries itself, and passes them
 * on when figures are drawn.
 */
#pragma once

#include <cstdint>

#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/Bookkeeping/BookkeepingGuide.h"
#include "Scripts/Panels/Bookkeeping/BudgetPage.h"
#include "Scripts/Panels/Bookkeeping/LabelBar.h"
#include "Scripts/Panels/Bookkeeping/TodayRows.h"
#include "Scripts/Panels/Shared/Keypad.h"
#include "Scripts/Panels/Shared/ScreenCat.h"

namespace Tamberlis::Panels {

/// Where an income or an expense is recorded.
class BookkeepingPanel : public Panel<BookkeepingDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::Bookkeeping, PanelType::Widget};
    // PanelEvents binds each of these; a new one has no handler until it gets a row there.
    enum class PanelEventId {
        Close = 1000,
        ShowSettingPage = 1001,
        BtnIncomeIcon = 1002,
        BtnExpenseIcon = 1003,
        BtnShowBillPage = 1004,
        BtnShowBudgetSummary = 1005,
        BtnCounterNumber = 1011,
        BtnCounterDate = 1012,
        BtnCounterDot = 1013,
        BtnCounterDelete = 1014,
        BtnCounterComplete = 1015,
        CloseLabelPage = 1030,
        BtnLabelIcon = 1031,
        CloseBudgetPage = 1040,
        ReceiptTypeClick = 1100,
    };

    PanelEventCollection PanelEvents() override;

private:
    void RegisterEvents() override;
    void OnLoad() override;
    void OnShow(const Object& param) override;
    void OnClose() override { rows.ScrollBack(); }

    void PanelEventClose();
    void BtnShowBillPage();
    void BtnShowBudgetSummary();
    Task<> LoadCatAsync(CancellationToken, std::uint32_t petId);

    void SetCounterDate(DateTime date);
    /// Makes it the entry date, and shows that day's figures.
    void ShowDate(DateTime date);
    // Works from the whole pending list each time and keeps no running sum, so repeated calls do
    // not add up.
    void ShowFigures();
    void OnBillsChanged();

    void BtnCounterComplete();
    Ref<IReceiptDataSet> NewEntry(double amount) const;
    Task<> Send(Ref<IReceiptDataSet> entry);
    void AddReceipt(const Ref<IReceiptDataSet>& entry);

    // DataSet comes from the base class, which is constructed before these members, so their
    // initialisers can use it.
    Keypad keypad{DataSet};
    LabelBar labels{DataSet};
    TodayRows rows{DataSet};
    BudgetPage budget{DataSet};
    BookkeepingGuide guide{DataSet};
    ScreenCat BKCats{"BK"};
    // Null until OnLoad has made it.
    Ref<CancelableTask<std::uint32_t>> loadCatTask;

    /// The entry date. One that was picked stays until the next showing; any other follows the clock.
    DateTime counterDate;
    bool isDatePicked = false;
    /// Sent, and not yet answered.
    List<Ref<IReceiptDataSet>> pending;
};

} // namespace Tamberlis::Panels
