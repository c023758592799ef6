/*
 * Joins the accounts page, the investments page and the kind picker into one screen. Panel events
 * go from the table in PanelEvents straight to the page concerned, and the refresh events
 * registered in RegisterEvents redraw that page after a change. ShowPage keeps one page active at
 * a time. A short tutorial on the default account runs across several methods: BankAddRefresh may
 * start it, and Guidance carries it on from taps.
 */
#include "Scripts/Panels/Assets/AssetsPanel.h"

#include "Platform/Device/Preferences.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/Prompts.h"
#include "Scripts/Panels/Shared/ScreenTutorial.h"
#include "Scripts/Panels/Shared/Tutorial.h"

namespace Tamberlis::Panels {
namespace {

constexpr int ResetPasswordTip = 20;

constexpr const char* TutorialSeenKey = "AssetGuidance5";
// The steps run on from the first value: 100, 101, 102. Guidance compares them with
// Tutorial::Step, so their order matters.
enum TutorialStep : std::uint32_t { TapDefaultMode = 100, TapDefaultMark, HearOfDefault };
constexpr int DefaultAccountRemark = 3;

void ResetPassWord() {
    PanelManager::Show(PanelId::AssetsPassword);
}

void OfferPassword() {
    // Without a password there is nothing to replace, so the screen opens at once. Otherwise the
    // question carries the event ResetPassWord, which RegisterEvents ties to the same screen.
    if (!DataSetManager::MyUser()->AssetHasPsw) return ResetPassWord();
    Prompts::Confirm(ResetPasswordTip, PanelEventHandlerId::ResetPassWord).Forget();
}

} // namespace

PanelEventCollection AssetsPanel::PanelEvents() {
    using Row = Panels::InvestPage::Row;
    // Builds a handler for one input field of an investment. The member pointer is copied into the
    // handler, so one InputFigure serves the price and amount fields alike.
    const auto figure = [this](Member<std::string> Row::* member) {
        return [this, member](const PanelEvent& event) { investments.InputFigure(event, member); };
    };
    using enum PanelEventId;
    return {
        {Close, [this] { Leave(PanelId::MainPage); }},
        {ShowSettingPage, [] { PanelManager::Show(PanelId::System); }},
        {ShowSetDream, [] { PanelManager::Show(PanelId::Dream); }},
        {ToSummaryPage, [this] { Leave(PanelId::Summary); }},
        {SetPassword, [] { OfferPassword(); }},
        {LabelPageClose, {picker, &KindPicker::LabelPageClose}},
        {ChooseLabel, {picker, &KindPicker::ChooseLabel}},

        {BankPage, [this] { ShowPage(accounts); }},
        {BankLongPress, {accounts, &CardPage::OpenEditor}},
        {BankBtnType, [this] { picker.Open(accounts, AssetsConfig::LabelTypoType::Bank); }},
        {BankInputName, {accounts, &CardPage::InputName}},
        {BankInputBalance, {accounts, &AccountPage::BankInputBalance}},
        {BankConfirm, {accounts, &CardPage::Confirm}},
        {BankDelete, {accounts, &CardPage::Delete}},
        {Setting, &AssetsPanel::Setting},
        {BankDefaultSet, {accounts, &AccountPage::BankDefaultSet}},
        {BankDefaultSelect, &AssetsPanel::Guidance},

        {InvestPage, [this] { ShowPage(investments); }},
        {InvestLongPress, {investments, &CardPage::OpenEditor}},
        {InvestBtnType, [this] { picker.Open(investments, AssetsConfig::LabelTypoType::Invest); }},
        {InvestInputName, {investments, &CardPage::InputName}},
        {InvestInputBuyPrice, figure(&Row::InputBuyPrice)},
        {InvestInputAmount, figure(&Row::InputAmount)},
        {InvestInputCurrentPrice, figure(&Row::InputCurrentPrice)},
        {InvestConfirm, {investments, &CardPage::Confirm}},
        {InvestDelete, {investments, &CardPage::Delete}},
    };
}

void AssetsPanel::RegisterEvents() {
    using Id = PanelEventHandlerId;
    AddEventListener(Id::DreamInfoReset, [this] { DataSet->DreamInfoInit(); });
    AddEventListener(Id::InvestDeleteRefresh, investments, &CardPage::DeleteRefresh);
    AddEventListener(Id::InvestAddRefresh, investments, &CardPage::Redraw);
    AddEventListener(Id::InvestEditRefresh, investments, &CardPage::EditRefresh);
    AddEventListener(Id::BankDeleteRefresh, accounts, &CardPage::DeleteRefresh);
    // Goes through the panel and not straight to the page, as a new account can also start the
    // tutorial.
    AddEventListener(Id::BankAddRefresh, &AssetsPanel::BankAddRefresh);
    AddEventListener(Id::BankEditRefresh, accounts, &CardPage::EditRefresh);
    AddEventListener(Id::BankDefaultRefresh, accounts, &AccountPage::BankDefaultRefresh);
    AddEventListener(Id::ResetPassWord, [] { ResetPassWord(); });
}

void AssetsPanel::OnShow(const Object&) {
    DataSet->DreamInfoInit();
    ShowPage(accounts);
}

void AssetsPanel::ShowPage(CardPage& page) {
    // The picker and the default-account mode belong to the page being left, so both are closed
    // before the new page is built.
    picker.LabelPageClose();
    accounts.SetDefaultMode(false);
    // Compares addresses, so exactly one of the two flags is true for either page.
    DataSet->ActiveBank = &page == &accounts;
    DataSet->ActiveInvest = &page == &investments;
    page.Build();
}

void AssetsPanel::Leave(int panel) {
    Close();
    PanelManager::Show(panel);
}

void AssetsPanel::Setting() {
    accounts.SetDefaultMode(!accounts.IsSettingBank());
    // Only switching the mode on carries the tutorial further; switching it off does not.
    if (accounts.IsSettingBank()) Guidance();
}

void AssetsPanel::BankAddRefresh() {
    // Comes first, because GuidanceInit counts the rows and has to see the new account.
    accounts.Redraw();
    // The overlay lets only its one control through, so that has to be on the screen.
    if (IsShow() && DataSet->ActiveBank) GuidanceInit();
}

void AssetsPanel::GuidanceInit() {
    // One row means only the row for adding. The first account makes two, which is enough to
    // start.
    if (Tutorial::IsOn() || DataSet->ListBank->Count() <= 1 || Preferences::HasKey(TutorialSeenKey)) return;
    // Stored before the tutorial begins, so one that is broken off does not come back.
    Preferences::SetInt(TutorialSeenKey, 1);
    // The tutorial leads the user to the button that toggles this mode. Were the mode already on,
    // that tap would switch it off, and Setting would not call Guidance.
    accounts.SetDefaultMode(false);
    ScreenTutorial::Begin(TapDefaultMode);
    ScreenTutorial::Lead(DataSet->TransformSetting).Forget();
}

void AssetsPanel::Guidance() {
    // Also reached by ordinary taps, on the settings button and on the default mark, which must do
    // nothing outside the tutorial.
    if (!ScreenTutorial::IsOn()) return;
    if (Tutorial::Step() == TapDefaultMark) {
        // Setting has just turned the mode on, so the default account's row shows its mark and can
        // be pointed at. BankId is the index of that row.
        ScreenTutorial::Lead(DataSet->ListBank[DataSetManager::MyUser()->BankId].TransformDefault).Forget();
    } else if (Tutorial::Step() == HearOfDefault) {
        ScreenTutorial::Say(DefaultAccountRemark);
        // The remark is the last step. At a step other than these two, nothing happens and the
        // tutorial stays on.
        ScreenTutorial::End();
    }
}

} // namespace Tamberlis::Panels
