/*
 * Maps the event ids of the screen to its handlers and owns the helpers that do most of the work.
 * The helpers are given the panel's DataSet or one another, so what one of them writes is seen by
 * the rest. They live and die with the panel.
 */
#pragma once

#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/DailyDetail/BillEditor.h"
#include "Scripts/Panels/DailyDetail/DailyDetailGuide.h"
#include "Scripts/Panels/DailyDetail/DailyDetailPanelParam.h"

namespace Tamberlis::Panels {

/// The entries of one day, to be edited, moved, deleted or marked unnecessary.
class DailyDetailPanel : public Panel<DailyDetailDataSet, DailyDetailPanelParam> {
public:
    static constexpr PanelConfig Config{PanelId::DailyDetail, PanelType::Widget};
    // The numbers are written out because they have gaps: 1009 is followed by 1011, and 1016 by
    // 1030.
    enum class PanelEventId {
        Close = 1000,
        BtnEditInfo = 1004,
        BtnDelete = 1005,
        BtnAllDelete = 1006,
        BtnCloseAllDelete = 1007,
        BtnAllTurnGrey = 1008,
        BtnCloseAllTurnGrey = 1009,
        BtnCounterNumber = 1011,
        BtnCounterDate = 1012,
        BtnCounterDot = 1013,
        BtnCounterDelete = 1014,
        BtnCounterComplete = 1015,
        BtnCounterType = 1016,
        BtnLabelTypeCLose = 1030,
        BtnChooseLabel = 1031,
        BtnDeleteBill = 1032,
        BtnTurnGrey = 1033,
        BtnKeyRemarks = 1034,
        CloseKeyBoard = 1035,
    };

    PanelEventCollection PanelEvents() override;

private:
    void RegisterEvents() override;
    void OnShow(DailyDetailPanelParam param) override;
    void OnClose() override { DataSet->SendBindEvent("ContentRefresh", true); }

    Task<> ListDay();
    void OnBillsChanged();
    void PanelEventClose();
    void BtnEditInfo(const PanelEvent& event);
    void BtnAllDelete();
    void BtnAllTurnGrey();
    void BtnDeleteBill(const PanelEvent& event);
    Task<> Turn(PanelEvent event);
    void BtnCounterComplete();
    static void BtnKeyRemarks();
    void CloseKeyBoard();

    DailyDetailPanelParam panelParam;
    // Members are initialised in the order of declaration, so `rows` must stay above `changes` and
    // `guide`, and `changes` above `editor`, which take them in their initialisers.
    BillRows rows{DataSet};
    RowModes modes{DataSet};
    BillChanges changes{rows};
    BillEditor editor{DataSet, changes};
    DailyDetailGuide guide{DataSet, rows};
};

} // namespace Tamberlis::Panels
