/*
 * Works out what is left of the budget for the entry day, its week and its month, and writes the
 * amounts, the judges and one tip to the model. SurplusRefresh must come first, as it stores the
 * day, budget and surplus that the page is filled from. It refills the page only while that is
 * open.
 */
#include "Scripts/Panels/Bookkeeping/BudgetPage.h"

#include "Platform/Base/Format.h"
#include "Scripts/Config/TipsConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Panels/Shared/Labels.h"

namespace Tamberlis::Panels {
namespace {

// Counts up from 101, so MonthOver is 104. The values are the keys for TipsConfig.
enum Advice : std::uint32_t { WithinBudget = 101, DayOver, WeekOver, MonthOver };

std::string Yuan(double amount) {
    return Format("￥{0:0.00}", amount);
}

Advice AdviceFor(const BookkeepingDataSet& page) {
    // The longest period wins: an overspent month gives its tip even when the day and week are
    // within budget.
    if (!page.ActiveMonthJudge) return MonthOver;
    if (!page.ActiveWeekJudge) return WeekOver;
    return page.ActiveDayJudge ? WithinBudget : DayOver;
}

} // namespace

void BudgetPage::SurplusRefresh(DateTime entryDay, Books::Totals pending) {
    day = entryDay;
    budget = Books::DayBudget();
    const auto booked = Books::OfDay(day);
    // A budget of 100 with nets of -30 booked and -20 pending leaves 50, and a progress of 0.5.
    surplus = Round(budget + booked.Net() + pending.Net(), 2);
    model->TodaySum = "¥" + ToText(Round(booked.Pay + pending.Pay, 2));
    model->BudgeStr = FormatNumber(budget, "0.00");
    model->SurplusStr = Yuan(surplus);
    model->SurplusMesh = surplus < 0 ? Labels::ExpenseColor : Labels::IncomeColor;
    model->ProgressValue = budget > 0 ? static_cast<float>(surplus / budget) : 0;
    if (model->ActiveBudget) FillPage();
}

Task<> BudgetPage::BtnShowBudgetSummary() {
    model->ActiveBudget = true;
    FillPage();
    // The week may have begun in the month before.
    if (co_await DataSetManager::HoldMonth(day.AddDays(-DaysSinceMonday()))) FillPage();
}

void BudgetPage::FillPage() const {
    model->TextDayBalance = Yuan(surplus);
    model->TextDayBudget = Yuan(budget);
    model->ActiveDayJudge = surplus >= 0;
    FillWeek();
    FillMonth();
    // Must come last, since AdviceFor reads the judges set above.
    model->TextBudgetTips = TipsConfig::At(AdviceFor(*model)).Tips;
}

void BudgetPage::FillWeek() const {
    // The surplus already holds the entry day's budget, so six more make the week. On a Wednesday
    // with 100 a day, a surplus of 50 and nets of -120 and -80 on the days before, the balance is
    // 50 + 600 - 200 = 450.
    double balance = surplus + budget * 6;
    for (int back = 1; back <= DaysSinceMonday(); ++back) balance += Books::OfDay(day.AddDays(-back)).Net();
    model->TextWeekBalance = Yuan(balance);
    model->TextWeekBudget = Yuan(budget * 7);
    // Rounded first, so that a tiny negative remainder of the sums does not count as overspent.
    model->ActiveWeekJudge = Round(balance, 2) >= 0;
    model->TextWeekRemain = Format("本周剩余{0}天", 7 - DaysSinceMonday());
}

void BudgetPage::FillMonth() const {
    const int days = DateTime::DaysInMonth(day.Year(), day.Month());
    const double balance = budget * days + Books::OfMonth(day).Net();
    model->TextMonthBalance = Yuan(balance);
    model->TextMonthBudget = Yuan(budget * days);
    model->ActiveMonthJudge = Round(balance, 2) >= 0;
    // The entry day counts as remaining: the 30th of a 30-day month gives 1.
    model->TextMonthRemain = Format("本月剩余{0}天", days - day.Day() + 1);
}

} // namespace Tamberlis::Panels
