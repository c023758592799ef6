/*
 * Supplies the account side of a card page: CardPage asks for headings, figures, editing and
 * saving, and this class answers from the user's accounts and writes to the rows of ListBank. Rows
 * and accounts share their indices, with one extra row at the end for adding. Typed balances wait
 * in the row's InputMoney until Save turns them into an account. The default account is an index,
 * BankId, which the default-account mode changes.
 */
#include "Scripts/Panels/Assets/AccountPage.h"

#include "Platform/Base/Parse.h"
#include "Platform/Base/Random.h"
#include "Scripts/Config/AssetsConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Panels/Assets/Holdings.h"
#include "Scripts/Panels/Shared/MoneyText.h"

namespace Tamberlis::Panels {
namespace {

constexpr int CardPictures = 3;

void ShowBadges(AssetsDataSet::ListBankArrayElement& row, std::uint32_t kind) {
    row.ActiveAliPay = kind == AssetsConfig::AliPay();
    row.ActiveWeChat = kind == AssetsConfig::Wechat();
    row.ActiveProvidentFund = kind == AssetsConfig::ProvidentFund();
    row.ActiveHealthInsurance = kind == AssetsConfig::HealthInsurance();
    const bool isCard = !AssetsConfig::SpecialBank().Contains(kind);
    // A picture is drawn only when the row turns into a card, so a redraw keeps the one it has.
    // The flag must therefore be set after this test.
    if (isCard && !row.ActiveUnionPayIcon) row.BankSpriteIndex = Random::Range(0, CardPictures);
    row.ActiveUnionPayIcon = isCard;
}

} // namespace

int AccountPage::RecordCount() const {
    return DataSetManager::MyUser()->Banks->Count();
}

CardPage::Heading AccountPage::HeadingOf(int index) const {
    const auto account = DataSetManager::GetBank(index);
    return {account->Type, account->Name};
}

void AccountPage::ShowFigures(int index) const {
    // The row for adding has no account behind it to take figures from.
    if (IsAddRow(index)) return;
    const auto account = DataSetManager::GetBank(index);
    model->ListBank[index].TextBalance = MoneyText(Holdings::Balance(*account));
    ShowBadges(model->ListBank[index], account->Type);
}

void AccountPage::ShowPage() const {
    model->TextAssetsMoney = MoneyText(Holdings::TotalMoney());
    model->TextBankMoney = MoneyText(Holdings::BankMoney());
    ShowDefaultMarks();
    const int first = DataSetManager::MyUser()->BankId;
    if (first >= model->ListBank->Count()) return;
    // The row moves only on a change of value, so it is set to 1 first: writing 0 over an old 0
    // would leave the default account where it is.
    model->ListBank[first].SetSibling = 1;
    model->ListBank[first].SetSibling = 0;
}

void AccountPage::FillEditor(int index) const {
    model->ListBank[index].InputMoney = ToText(Holdings::Balance(*DataSetManager::GetBank(index)));
}

void AccountPage::BankInputBalance(const PanelEvent& event) {
    if (isRefusing) return;
    auto& row = model->ListBank[event.ArrayIndex];
    const std::string text = event.Param.ToString();
    // Refuses whatever begins with a zero, so "0.5" is turned down like "012", and InputMoney
    // keeps its earlier text.
    if (!text.starts_with('0')) return void(row.InputMoney = text);
    // The field's placeholder goes on showing the balance that stands.
    isRefusing = true;
    // Emptying the field can raise this same event again; the flag makes that inner call return
    // before it stores the empty text.
    row.InputBalance->SetText("");
    isRefusing = false;
}

bool AccountPage::HasNewFigures(int index) const {
    const auto& row = model->ListBank[index];
    // Compares texts, not amounts: beside a shown "¥1200", an input of "1200.0" counts as new.
    return row.TextBalance != "¥" + row.InputMoney();
}

Task<bool> AccountPage::Save(int index, Heading heading) {
    const auto balance = TryParse<double>(model->ListBank[index].InputMoney);
    // Text that is no number ends the save before the account is touched.
    if (!balance) co_return false;
    const auto account = DataSetManager::GetBank(index);
    account->Type = heading.Type;
    account->Name = heading.Name;
    // The typed balance already includes what entries have booked.
    account->Money = RoundToCents(*balance - account->SumMoney);
    if (IsAddRow(index)) co_return co_await DataSetManager::AddBanks(index, account);
    co_return co_await DataSetManager::EditBank(index, account);
}

Task<bool> AccountPage::Remove(int index) {
    return DataSetManager::DeleteBank(index);
}

void AccountPage::SetDefaultMode(bool on) {
    isSettingBank = on;
    ShowDefaultMarks();
}

void AccountPage::ShowDefaultMarks() const {
    // Leaves out the row for adding. An empty list gives a bound of -1 and no pass.
    for (int index = 0; index < model->ListBank->Count() - 1; ++index) {
        const bool isDefault = index == DataSetManager::MyUser()->BankId;
        // While the mode is on, each account shows exactly one of the two marks; while it is off,
        // neither.
        model->ListBank[index].ActiveBtnSetDefault = isSettingBank && !isDefault;
        model->ListBank[index].ActiveDefaultSelect = isSettingBank && isDefault;
    }
}

void AccountPage::BankDefaultSet(const PanelEvent& event) {
    // A tap is dropped while another request is running. The call gets the old and the new index,
    // and BankDefaultRefresh stores the new one when its event arrives.
    if (!IsBusy()) Follow(DataSetManager::DefaultBankChange(DataSetManager::MyUser()->BankId, event.ArrayIndex));
}

void AccountPage::BankDefaultRefresh(int index) {
    DataSetManager::MyUser()->BankId = index;
    Redraw();
}

} // namespace Tamberlis::Panels
