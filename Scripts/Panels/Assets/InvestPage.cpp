/*
 * Supplies the investment side of a card page: figures shown from the hub's records, figures typed
 * in the editor, and the calls that add, edit or delete. Typed text stays in the row's Input
 * members, and ReadEditor turns it into a record both for the live preview and for Save. The Text
 * members show the hub's state, except that profit and value follow the typing while an editor is
 * open.
 */
#include "Scripts/Panels/Assets/InvestPage.h"

#include "Platform/Base/Parse.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Panels/Assets/Holdings.h"
#include "Scripts/Panels/Shared/MoneyText.h"

namespace Tamberlis::Panels {
namespace {

constexpr Color GainColor = Color::FromRgb(0xEB7588);
constexpr Color LossColor = Color::FromRgb(0x55D979);
constexpr int Backgrounds = 4;

void ShowOutcome(InvestPage::Row& row, const IInvestDataSet& investment) {
    const double profit = Holdings::Profit(investment);
    // A profit of exactly zero takes the gain colour.
    row.ProfitMesh = profit >= 0 ? GainColor : LossColor;
    row.TextProfit = MoneyText(profit);
    row.TextTotalMoney = MoneyText(Holdings::Value(investment));
}

/// A row keeps the background that it was made with.
void ChooseBackground(InvestPage::Row& row, int index) {
    // One flag already set means the row has its background. Without this test, rows would change
    // theirs when a deletion moves them up.
    if (row.ActiveBg1 || row.ActiveBg2 || row.ActiveBg3 || row.ActiveBg4) return;
    // The remainder picks the background: rows 0 and 4 give 0 and show the fourth, rows 1 and 5
    // give 1 and show the first.
    row.SpriteMask = index % Backgrounds;
    row.ActiveBg1 = row.SpriteMask == 1;
    row.ActiveBg2 = row.SpriteMask == 2;
    row.ActiveBg3 = row.SpriteMask == 3;
    row.ActiveBg4 = row.SpriteMask == 0;
}

} // namespace

int InvestPage::RecordCount() const {
    return DataSetManager::MyUser()->Invests->Count();
}

CardPage::Heading InvestPage::HeadingOf(int index) const {
    const auto investment = DataSetManager::GetInvest(index);
    return {investment->Type, investment->Name};
}

void InvestPage::ShowFigures(int index) const {
    const auto investment = DataSetManager::GetInvest(index);
    Row& row = model->ListInvest[index];
    ChooseBackground(row, index);
    row.TextAmount = ToText(investment->Amount());
    row.TextBuyPrice = MoneyText(investment->BuyPrice);
    row.TextCurrentPrice = MoneyText(investment->CurrentPrice);
    ShowOutcome(row, *investment);
}

void InvestPage::ShowPage() const {
    // This total includes the accounts, so it has to be renewed along with the investments' own
    // sum.
    model->TextAssetsMoney = MoneyText(Holdings::TotalMoney());
    model->TextInvestMoney = MoneyText(Holdings::InvestMoney());
}

void InvestPage::FillEditor(int index) const {
    const auto investment = DataSetManager::GetInvest(index);
    Row& row = model->ListInvest[index];
    // The editor gets bare numbers without the currency sign, because ReadEditor parses these
    // texts again.
    row.InputAmount = ToText(investment->Amount());
    row.InputBuyPrice = ToText(investment->BuyPrice());
    row.InputCurrentPrice = ToText(investment->CurrentPrice());
}

void InvestPage::InputFigure(const PanelEvent& event, Member<std::string> Row::* figure) const {
    Row& row = model->ListInvest[event.ArrayIndex];
    row.*figure = event.Param.ToString();
    // Text that cannot be read is still kept, and the last profit and value stay on view. Closing
    // the editor computes both again from the hub's record.
    if (const auto typed = ReadEditor(event.ArrayIndex)) ShowOutcome(row, *typed);
}

Ref<IInvestDataSet> InvestPage::ReadEditor(int index) const {
    const Row& row = model->ListInvest[index];
    const auto amount = TryParse<int>(row.InputAmount);
    const auto buyPrice = TryParse<double>(row.InputBuyPrice);
    const auto currentPrice = TryParse<double>(row.InputCurrentPrice);
    // All three are checked before the record is fetched, so none is ever filled in part.
    if (!amount || !buyPrice || !currentPrice) return nullptr;
    const auto investment = DataSetManager::GetInvest(index);
    investment->Amount = *amount;
    investment->BuyPrice = *buyPrice;
    investment->CurrentPrice = *currentPrice;
    return investment;
}

bool InvestPage::HasNewFigures(int index) const {
    const Row& row = model->ListInvest[index];
    // Texts are compared, not numbers, so an amount of 5 retyped as 05 counts as changed. The sign
    // is put before the typed price to match the shown one.
    return row.TextAmount != row.InputAmount || row.TextBuyPrice != "¥" + row.InputBuyPrice() ||
           row.TextCurrentPrice != "¥" + row.InputCurrentPrice();
}

Task<bool> InvestPage::Save(int index, Heading heading) {
    // The editor is already closed by now, but closing rewrites only the shown texts and leaves
    // the Input members as typed.
    const auto investment = ReadEditor(index);
    if (!investment) co_return false;
    investment->Type = heading.Type;
    investment->Name = heading.Name;
    if (IsAddRow(index)) co_return co_await DataSetManager::AddInvests(index, investment);
    co_return co_await DataSetManager::EditInvest(index, investment);
}

Task<bool> InvestPage::Remove(int index) {
    return DataSetManager::DeleteInvest(index);
}

} // namespace Tamberlis::Panels
