#pragma once

#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/Calendar/CalendarDataSet.h"

namespace Tamberlis::Panels {

/// Picks a date. Its parameter reads "date to start from|tag": with the tag "Bookkeeping" it picks a time as well and
/// answers with SetCounterDate; with any other it takes only a day to come and answers with SetDreamDate.
class CalendarPanel : public Panel<CalendarDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::Calendar, PanelType::Widget};
    enum class PanelEventId {
        Close = 1000,
        BtnConfirmDate = 1001,
        BtnLeftMonth = 1002,
        BtnRightMonth = 1003,
        BtnLeftYear = 1004,
        BtnRightYear = 1005,
        BtnChooseDay = 1011,
        HourOnDrag = 1020,
        MinuteOnDrag = 1021,
    };

    /// Opens it for the date and time of an entry.
    static void PickEntryDate(DateTime from);

    PanelEventCollection PanelEvents() override;

private:
    void OnShow(const Object& param) override;
    void OnClose() override;

    void CalendarInitiate();
    void UpdateTextDate();
    void StepMonths(int months);
    void BtnChooseDay(const PanelEvent& event);
    void ReadWheels();
    void BtnConfirmDate();
    void PanelEventClose();
    DateTime Picked() const { return {day.Year(), day.Month(), day.Day(), time.Hour(), time.Minute()}; }

    /// The screen that waits for the answer.
    int lastPanel = PanelId::Bookkeeping;
    /// The date that it was opened with.
    DateTime today;
    /// The picked day, whose month is the one shown, and the picked time of day.
    DateTime day;
    DateTime time;
};

} // namespace Tamberlis::Panels
