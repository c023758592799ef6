/*
 * Shows a month, lets the user pick a day and perhaps a time, and sends the choice as an event.
 * OnShow reads from the parameter who asked, and that decides which event BtnConfirmDate sends.
 * The picked day also determines the month on show, so stepping or tapping changes that one value
 * and the texts are then derived from it.
 */
#include "Scripts/Panels/Calendar/CalendarPanel.h"

#include "Platform/Base/Clock.h"
#include "Platform/Base/Text.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Core/Widgets/DatePicker.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/Prompts.h"
#include "Scripts/Panels/Shared/Tutorial.h"

namespace Tamberlis::Panels {
namespace {

constexpr const char* EntryTag = "Bookkeeping";
constexpr int DateNotAheadTip = 1;
constexpr std::uint32_t PickDreamDateStep = 11;

} // namespace

void CalendarPanel::PickEntryDate(DateTime from) {
    // OnShow splits this text at the bar again, so the two must agree on its form.
    PanelManager::Show(PanelId::Calendar, from.ToString() + "|" + EntryTag);
}

PanelEventCollection CalendarPanel::PanelEvents() {
    return {
        {PanelEventId::Close, &CalendarPanel::PanelEventClose},
        {PanelEventId::BtnConfirmDate, &CalendarPanel::BtnConfirmDate},
        {PanelEventId::BtnLeftMonth, [this] { StepMonths(-1); }},
        {PanelEventId::BtnRightMonth, [this] { StepMonths(1); }},
        {PanelEventId::BtnLeftYear, [this] { StepMonths(-12); }},
        {PanelEventId::BtnRightYear, [this] { StepMonths(12); }},
        {PanelEventId::BtnChooseDay, &CalendarPanel::BtnChooseDay},
        {PanelEventId::HourOnDrag, &CalendarPanel::ReadWheels},
        {PanelEventId::MinuteOnDrag, &CalendarPanel::ReadWheels},
    };
}

void CalendarPanel::OnShow(const Object& param) {
    if (!param.HasValue()) return Close();
    const auto fields = Text::Split(param.ToString(), '|');
    // A parameter without a second field is treated as a request for a dream date.
    lastPanel = fields.HasIndex(1) && fields[1] == EntryTag ? PanelId::Bookkeeping : PanelId::Dream;
    DataSet->ActiveTimedata = lastPanel == PanelId::Bookkeeping;
    time = Clock::Now();
    // A date that cannot be parsed is replaced by the present time.
    day = today = DateTime::TryParse(fields[0]).value_or(time);
    CalendarInitiate();
    // The guide makes way while the calendar is open, and OnClose brings it back.
    if (Tutorial::IsOn()) PanelManager::Close(PanelId::Guide);
}

void CalendarPanel::OnClose() {
    if (!Tutorial::IsOn()) return;
    PanelManager::Show(PanelId::Guide);
    EventManager::Send(PanelEventHandlerId::DreamGuideConfirm);
}

void CalendarPanel::CalendarInitiate() {
    const MonthGrid grid(day);
    DataSet->TextYear = grid.YearText();
    DataSet->TextMonth = grid.MonthText();
    // The calendar adds nothing of its own to the cells, so the callback is empty.
    grid.Fill(DataSet->ListDays, today, day.Day(), [](auto&, DateTime) {});
    UpdateTextDate();
}

void CalendarPanel::UpdateTextDate() {
    // For 5 March at 08:05 the part after the year reads "3月5日 08:05".
    DataSet->TextDate = MonthGrid(day).YearText() + Picked().ToString("M月d日 HH:mm");
}

void CalendarPanel::StepMonths(int months) {
    day = MonthGrid(day).Stepped(months);
    CalendarInitiate();
}

void CalendarPanel::BtnChooseDay(const PanelEvent& event) {
    // The index is resolved against the month on show, which is still the month of the old day
    // here.
    day = MonthGrid(day).DateAt(event.ArrayIndex);
    MonthGrid::Select(DataSet->ListDays, event.ArrayIndex);
    UpdateTextDate();
}

// Either wheel's event reads the whole time, so both share this handler.
void CalendarPanel::ReadWheels() {
    time = DatePickerGroup::SelectTime();
    UpdateTextDate();
}

void CalendarPanel::BtnConfirmDate() {
    if (lastPanel == PanelId::Bookkeeping) {
        // Only the dream branch looks at the calendar day: if today is the 10th, the 10th is
        // refused and the 11th accepted. After a refusal the tip is shown and the panel stays open
        // for another choice.
        EventManager::Send(PanelEventHandlerId::SetCounterDate, Picked());
    } else if (day.Date() > DataSetManager::GetLocalToday().Date()) {
        EventManager::Send(PanelEventHandlerId::SetDreamDate, day.ToShortDateString());
    } else {
        return Prompts::ShowTip(DateNotAheadTip);
    }
    PanelEventClose();
}

void CalendarPanel::PanelEventClose() {
    Close();
    // The tutorial moves on whether a date was confirmed or the panel just closed. The early exit
    // in OnShow calls Close directly and so leaves the step as it is.
    if (Tutorial::Step() == PickDreamDateStep) ++Tutorial::Step();
}

} // namespace Tamberlis::Panels
