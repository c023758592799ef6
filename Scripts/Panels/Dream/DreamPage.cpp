/*
 * Carries a dream between the stored records, the form and the server. SetDreamPageInfo takes the
 * current dream, keeps one copy for editing and writes the texts of the form; Edited later parses
 * those texts over a fresh copy, and SetDreamDat sends the result for the chosen slot. The page
 * has to be filled before a record is built or the initial money is set, because both use the
 * records that the filling assigns.
 */
#include "Scripts/Panels/Dream/DreamPage.h"

#include "Platform/Base/Format.h"
#include "Platform/Base/Parse.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Panels/Dream/DreamGuide.h"
#include "Scripts/Panels/Shared/MoneyText.h"

namespace Tamberlis::Panels {
namespace {

constexpr int ProposedDays = 10;

bool HasDream() {
    return DataSetManager::MyUser()->DreamId() != 0;
}

// Takes the currency sign off first, so "¥1200.50" is parsed as "1200.50". Text that is no number
// gives an empty optional.
template <class Number>
std::optional<Number> ReadMoney(const std::string& text) {
    return TryParse<Number>(Text::Replace(text, "¥", ""));
}

// The daily amount gets two decimals: 3 and 12.5 show as "3天" and "¥12.50".
void ShowFigures(DreamDataSet& model, int daysLeft, double perDay) {
    model.TextDayLeft = Format("{0}天", daysLeft);
    model.TextDailyMoney = Format("¥{0:0.00}", perDay);
}

// Works for stored and edited dreams alike, and returns a new record so that the caller can change
// fields without touching the source.
template <class Dream>
Ref<IDreamDataSet> EditRecordOf(const Dream& dream) {
    const auto record = DataSetFactory::Instantiate<IDreamDataSet>();
    record->Title = dream.Title();
    record->Money = dream.Money();
    record->SetDate = dream.SetDate();
    record->TargetDate = dream.TargetDate();
    record->InitialMoney = dream.InitialMoney();
    record->IsDelete = dream.IsDelete();
    return record;
}

} // namespace

void DreamPage::DreamPageChange(int index) {
    // Set before the form is filled, which compares the slot with the user's dream.
    pageIndex = index;
    model->Toggle1 = index == 1;
    model->Toggle2 = index == 2;
    model->Toggle3 = index == 3;
    model->Toggle4 = index == 4;
    SetDreamPageInfo();
}

void DreamPage::SetDreamPageInfo() {
    RecoverdtempDataSet = DataSetManager::GetDream(0);
    auto& dream = *RecoverdtempDataSet;
    // Copied before the target date is converted or moved below; Edited replaces that date with
    // the one in the form anyway.
    tempDataSet = EditRecordOf(dream);
    // Without a dream the id is 0, which matches none of the slots 1 to 4.
    model->ActiveStarLight = DataSetManager::MyUser()->DreamId() == pageIndex;
    model->InputDreamTitle = dream.Title();
    // Has to come before the seal is decided: at step 11 it moves the tutorial to 12, the first
    // step at which AllowsSeal agrees.
    DreamGuide::DateSettled();
    if (DreamGuide::AllowsSeal()) model->ActiveSeal = HasDream();

    // A date of another kind is taken as it stands, so that it is not shifted a second time.
    if (dream.TargetDate().Kind() == DateTimeKind::Utc)
        dream.TargetDate = DataSetManager::GMTtoLocalTime(dream.TargetDate());
    // For an empty form the proposal lies ten days later, for example 11 March instead of 1 March.
    if (!HasDream()) dream.TargetDate = dream.TargetDate().AddDays(ProposedDays);
    ShowProgress(dream);
    model->TextTargetTime = dream.TargetDate().ToShortDateString();
    model->InputTargetMoney = MoneyText(dream.Money());
    ShowFixedPay();
    ShowFixedIncome();
}

void DreamPage::ShowProgress(const IDreamRecoverdDataSet& dream) const {
    if (HasDream()) return ShowFigures(*model, dream.DayLeft(), dream.KeZhiPei());
    model->TextDayLeft = "--";
    model->TextDailyMoney = "--";
}

void DreamPage::ShowFixedIncome() const {
    model->TextFixedIncome = MoneyText(DataSetManager::GetFixedSumAll(DataSetManager::LabelKind::Income));
}

void DreamPage::ShowFixedPay() const {
    model->TextFixedPay = MoneyText(DataSetManager::GetFixedSumAll(DataSetManager::LabelKind::Expense));
}

void DreamPage::MoneyResult() const {
    const auto income = ReadMoney<float>(model->TextFixedIncome());
    const auto target = ReadMoney<float>(model->InputTargetMoney());
    const auto date = DateTime::TryParse(model->TextTargetTime());
    if (!income || !target || !date) return;
    // Unreadable expenses count as 0, while income, amount and date are required. An income of
    // 3000 and expenses of 1000 leave 2000.
    const float net = *income - ReadMoney<float>(model->TextFixedPay()).value_or(0);
    // Today counts as a day: from 1 March to 10 March is a difference of 9, shown as 10.
    const int daysLeft = (*date - DataSetManager::GetToday()).Days() + 1;
    ShowFigures(*model, daysLeft, DataSetManager::GetCurBudget(net, *target, *date));
}

DateTime DreamPage::TargetDate() const {
    return DateTime::TryParse(model->TextTargetTime()).value_or(DataSetManager::GetLocalToday().AddDays(ProposedDays));
}

Ref<IDreamDataSet> DreamPage::Edited() const {
    const auto money = ReadMoney<double>(model->InputTargetMoney());
    const auto date = DateTime::TryParse(model->TextTargetTime());
    if (!money || !date) return nullptr;
    // Starts from the copy kept at filling, so that the initial money and the start date survive
    // although the form does not show them.
    const auto dream = EditRecordOf(*tempDataSet);
    dream->Title = model->InputDreamTitle();
    dream->Money = *money;
    dream->TargetDate = *date;
    // An existing dream keeps the day on which it began; only a new one starts today.
    if (!HasDream()) dream->SetDate = DataSetManager::GetToday();
    return dream;
}

Ref<IDreamDataSet> DreamPage::Abandoned() const {
    // Built from the stored dream, so edits in the form and an initial money not yet saved are
    // left out.
    const auto dream = EditRecordOf(*RecoverdtempDataSet);
    dream->IsDelete = 1;
    return dream;
}

Task<bool> DreamPage::SetDreamDat(Ref<IDreamDataSet> dream) const {
    return NetworkManager::SetDream(pageIndex, std::move(dream), true);
}

} // namespace Tamberlis::Panels
