/*
 * Joins two card pages and one kind picker over a single AssetsDataSet. The pages write their rows
 * and totals into it, while the picker fills its own list there and hands the chosen kind to the
 * page it was opened for. Each page guards its own editor and its own pending change.
 */
#pragma once

#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/Assets/AccountPage.h"
#include "Scripts/Panels/Assets/InvestPage.h"
#include "Scripts/Panels/Assets/KindPicker.h"

namespace Tamberlis::Panels {

/// What the user owns: a page of accounts, a page of investments, and their totals.
class AssetsPanel : public Panel<AssetsDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::Assets, PanelType::Widget};
    // Every value is written out, so a name added in between shifts no other number. Row and
    // editor actions start at 1100 for accounts and at 1200 for investments.
    enum class PanelEventId {
        Close = 1000,
        ShowSettingPage = 1001,
        ShowSetDream = 1002,
        ToSummaryPage = 1003,
        BankPage = 1011,
        InvestPage = 1012,
        Setting = 1013,
        LabelPageClose = 1030,
        ChooseLabel = 1031,
        BankLongPress = 1100,
        BankDelete = 1103,
        BankConfirm = 1104,
        BankDefaultSet = 1105,
        SetPassword = 1106,
        BankDefaultSelect = 1107,
        BankBtnType = 1111,
        BankInputName = 1112,
        BankInputBalance = 1113,
        InvestLongPress = 1200,
        InvestDelete = 1201,
        InvestConfirm = 1202,
        InvestBtnType = 1211,
        InvestInputName = 1212,
        InvestInputBuyPrice = 1213,
        InvestInputAmount = 1214,
        InvestInputCurrentPrice = 1215,
    };

    PanelEventCollection PanelEvents() override;

private:
    void RegisterEvents() override;
    void OnShow(const Object&) override;

    void ShowPage(CardPage& page);
    void Leave(int panel);
    void Setting();
    void BankAddRefresh();

    /// The tutorial of the default account, which follows the first account added on this device.
    void GuidanceInit();
    void Guidance();

    // The base class is constructed before these members, so its DataSet can already be used in
    // their initializers.
    AccountPage accounts{DataSet};
    InvestPage investments{DataSet};
    KindPicker picker{DataSet};
};

} // namespace Tamberlis::Panels
