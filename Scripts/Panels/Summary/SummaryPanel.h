#pragma once

#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/Summary/AssetsEntry.h"
#include "Scripts/Panels/Summary/MonthCalendar.h"
#include "Scripts/Panels/Summary/Statistics.h"
#include "Scripts/Panels/Summary/StickerChooser.h"

namespace Tamberlis::Panels {

/// The review of a month: the calendar, the selected day's note, sticker and statistics, the statistics of a month that
/// is stepped apart from the calendar's, and the current dream.
class SummaryPanel : public Panel<SummaryDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::Summary, PanelType::Widget};
    enum class PanelEventId {
        Close = 1000,
        ShowSettingPage = 1001,
        ShowSetDream = 1002,
        ToAssetsPage = 1003,
        BtnDateMonthLast = 1010,
        BtnDateMonthNext = 1011,
        BtnDateYearLast = 1012,
        BtnDateYearNext = 1013,
        BtnDate = 1014,
        BtnDayPay = 1020,
        BtnDayIncome = 1021,
        BtnDayDetail = 1031,
        BtnListPay = 1101,
        BtnListIncome = 1102,
        BtnListUnnecessary = 1103,
        BtnListMonthLast = 1110,
        BtnListMonthNext = 1111,
        BtnListYearLast = 1112,
        BtnListYearNext = 1113,
        InputSummaryTip = 1114,
        ClickSummaryTip = 1115,
        SummaryInputEnd = 1116,
        CloseStickerPage = 1200,
        ConfirmStickerPage = 1201,
        SelectStickerPage = 1202,
        OpenStickerPage = 1203,
        ChangeStickerPage1 = 1211,
        ChangeStickerPage2 = 1212,
        ChangeStickerPage3 = 1213,
        ScrollDragEnd = 1303,
        ScrollClampIndexChange = 1401,
        PasswordPageClose = 1500,
        PasswordPageConfirm = 1501,
        InputPassword = 1502,
    };

    PanelEventCollection PanelEvents() override;

private:
    /// Those of the page itself, all of which save the note first, and those of the note and the popups.
    PanelEventCollection PageEvents();
    PanelEventCollection EditingEvents();
    void RegisterEvents() override;
    void OnShow(const Object& param) override;

    void DreamInfoReset();
    void EditBillRemark();
    void OnBillsChanged();

    void SelectDay(DateTime day);
    void MonthUpdate(int months);
    void ShowDayTab(SummaryType type);
    void ShowMonth(DateTime month);
    void MonthListUpdate(int months);
    void ShowMonthTab(SummaryType type);
    /// Has the hub fetch a month that it does not hold, and shows the day's note once it is there.
    Task<> Pull(DateTime month);

    void PanelEventClose();
    void BtnDayDetail();

    DateTime today;
    DateTime sumMonthTime;
    MonthCalendar calendar{DataSet};
    DailyRemark remark{DataSet};
    StickerChooser stickers{DataSet, remark};
    Statistics statistics{DataSet};
    AssetsEntry assets{DataSet};
};

} // namespace Tamberlis::Panels
