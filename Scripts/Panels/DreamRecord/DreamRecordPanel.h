#pragma once

#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/DreamRecord/FixedCalendar.h"
#include "Scripts/Panels/DreamRecord/FixedRecordList.h"
#include "Scripts/Panels/Shared/Keypad.h"
#include "Scripts/Panels/Shared/LabelPicker.h"

namespace Tamberlis::Panels {

/// Keeps the income, or the expenses, that recur on one day of every month. Its parameter is the kind.
class DreamRecordPanel : public Panel<DreamRecordDataSet, Labels::Kind> {
public:
    static constexpr PanelConfig Config{PanelId::DreamRecord, PanelType::Widget};
    enum class PanelEventId {
        Close = 1000,
        BtnDate = 1011,
        DeleteAll = 1012,
        BtnRecord = 1013,
        BtnDeleteRecord = 1015,
        BtnCounterClose = 1110,
        BtnCounterNumber = 1111,
        BtnCounterDot = 1113,
        BtnCounterDelete = 1114,
        BtnCounterComplete = 1115,
        BtnCounterType = 1116,
        BtnLabelTypeCLose = 1130,
        BtnChooseLabel = 1131,
    };

    PanelEventCollection PanelEvents() override;

private:
    void RegisterEvents() override;
    void OnShow(Labels::Kind kind) override;
    void PanelEventClose();
    void RecordListRefresh();
    void Redraw();

    void BtnDate(const PanelEvent& event);
    void BtnRecord(const PanelEvent& event);
    void BtnDeleteRecord(const PanelEvent& event);
    void OpenKeypad(const FixedRecord& record);
    void BtnCounterClose();
    void BtnCounterComplete();
    /// Keeps the day's rows from being changed until the request has ended.
    Task<> Follow(int day, Task<bool> request);

    bool IsExpense() const { return panelType == Labels::Kind::Expense; }

    Labels::Kind panelType = Labels::Kind::Expense;
    /// The record on the keypad.
    FixedRecord edited;
    /// The day of each request that is under way.
    List<int> busyDays;
    FixedCalendar calendar{DataSet};
    FixedRecordList list{DataSet};
    Keypad keypad{DataSet};
    LabelPicker picker{DataSet};
};

} // namespace Tamberlis::Panels
