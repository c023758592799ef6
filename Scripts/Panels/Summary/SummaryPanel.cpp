/*
 * Runs the summary screen by routing its events to five helpers: calendar, note, stickers,
 * statistics and assets entry. The selected day lives in the note helper and is read back from
 * there, while the month of the lower statistics is kept here, so the two can be stepped apart.
 * Choosing a day or month draws at once from what the hub holds, then starts a fetch if the month
 * is not held. Changes to bills, dream or remark come in as app events and redraw only the parts
 * they touch.
 */
#include "Scripts/Panels/Summary/SummaryPanel.h"

#include "Platform/Base/Console.h"
#include "Platform/Base/Format.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Panels/DailyDetail/DailyDetailPanelParam.h"

namespace Tamberlis::Panels {
namespace {

constexpr const char* NoDreamTitle = "设置一个梦想吧!";

} // namespace

// Editing events go straight to their handlers, while page events are wrapped. The save has to
// start before the handler, because handlers such as the month buttons move the note to another
// day. It is not awaited, so the handler does not wait for its outcome.
PanelEventCollection SummaryPanel::PanelEvents() {
    auto events = EditingEvents();
    for (const auto& [id, handler] : PageEvents()) {
        // The handler is captured by value, since the collection it comes from is a temporary that
        // ends with the loop.
        events.push_back({id, [this, handler](const PanelEvent& event) {
                              remark.InputSummaryTipVerify().Forget();
                              handler(*this, event);
                          }});
    }
    return events;
}

PanelEventCollection SummaryPanel::PageEvents() {
    using enum PanelEventId;
    // Steps are counted in months, so a year button passes 12 or -12. A clicked cell is turned
    // into a date with the grid of the selected day, which is the month that the calendar shows.
    return {
        {Close, &SummaryPanel::PanelEventClose},
        {ShowSettingPage, [] { PanelManager::Show(PanelId::System); }},
        {ShowSetDream, [] { PanelManager::Show(PanelId::Dream); }},
        {ToAssetsPage, {assets, &AssetsEntry::ToAssetsPage}},
        {BtnDateMonthLast, [this] { MonthUpdate(-1); }},
        {BtnDateMonthNext, [this] { MonthUpdate(1); }},
        {BtnDateYearLast, [this] { MonthUpdate(-12); }},
        {BtnDateYearNext, [this] { MonthUpdate(12); }},
        {BtnDate, [this](const PanelEvent& event) { SelectDay(MonthGrid(remark.Day()).DateAt(event.ArrayIndex)); }},
        {BtnDayPay, [this] { ShowDayTab(SummaryType::Pay); }},
        {BtnDayIncome, [this] { ShowDayTab(SummaryType::Income); }},
        {BtnDayDetail, &SummaryPanel::BtnDayDetail},
        {BtnListPay, [this] { ShowMonthTab(SummaryType::Pay); }},
        {BtnListIncome, [this] { ShowMonthTab(SummaryType::Income); }},
        {BtnListUnnecessary, [this] { ShowMonthTab(SummaryType::Unnecessary); }},
        {BtnListMonthLast, [this] { MonthListUpdate(-1); }},
        {BtnListMonthNext, [this] { MonthListUpdate(1); }},
        {BtnListYearLast, [this] { MonthListUpdate(-12); }},
        {BtnListYearNext, [this] { MonthListUpdate(12); }},
        {OpenStickerPage, {stickers, &StickerChooser::StickerInit}},
    };
}

PanelEventCollection SummaryPanel::EditingEvents() {
    using enum PanelEventId;
    using Kind = StickerChooser::Kind;
    // None of these is wrapped in a save: they belong to typing the note or to a popup, and the
    // end of input is itself the save.
    return {
        {InputSummaryTip, [this](const PanelEvent& event) { remark.InputSummaryTip(event.Param.ToString()); }},
        {ClickSummaryTip, {remark, &DailyRemark::ClickSummaryTip}},
        {SummaryInputEnd, {remark, &DailyRemark::InputSummaryTipVerify}},
        {CloseStickerPage, {stickers, &StickerChooser::StickerClose}},
        {ConfirmStickerPage, {stickers, &StickerChooser::ConfirmStickerPage}},
        {SelectStickerPage, [this](const PanelEvent& event) { stickers.SelectStickerPage(event.ArrayIndex); }},
        {ChangeStickerPage1, [this] { stickers.ShowSticker(Kind::Drawing); }},
        {ChangeStickerPage2, [this] { stickers.ShowSticker(Kind::Bow); }},
        {ChangeStickerPage3, [this] { stickers.ShowSticker(Kind::Flower); }},
        {ScrollDragEnd, {stickers, &StickerChooser::ScrollDragEnd}},
        {ScrollClampIndexChange,
         [this](const PanelEvent& event) { stickers.ScrollClampIndexChange(event.Param.As<int>()); }},
        {PasswordPageClose, {assets, &AssetsEntry::PasswordPageClose}},
        {PasswordPageConfirm, {assets, &AssetsEntry::PasswordPageConfirm}},
        {InputPassword, [this](const PanelEvent& event) { DataSet->InputPassword = event.Param.ToString(); }},
    };
}

void SummaryPanel::RegisterEvents() {
    AddEventListener(PanelEventHandlerId::DreamInfoReset, &SummaryPanel::DreamInfoReset);
    AddEventListener(PanelEventHandlerId::EditBillRemark, &SummaryPanel::EditBillRemark);
    // The password's answer is passed on only while this panel is showing, as the event can also
    // be raised when it is not.
    AddEventListener(PanelEventHandlerId::AssetPassworld, [this] {
        if (IsShow()) assets.PassPassword();
    });
    DataSetManager::BillsChanged().Add({this, &SummaryPanel::OnBillsChanged});
}

// Today has to be read before a day is selected, because the calendar is drawn with it. Calendar
// and statistics both start at the current month, whatever was showing the last time.
void SummaryPanel::OnShow(const Object&) {
    assets.PasswordPageClose();
    today = DataSetManager::GetLocalToday();
    DataSet->DreamInfoInit(NoDreamTitle);
    SelectDay(today.Date());
    ShowMonth(today);
    Owner().Find("Page")->GetComponent<ScrollView>()->SetVerticalNormalizedPosition(1);
}

// Goes to today's day number within the month on the calendar. A cell that reads 0 holds no day:
// with today the 31st and April showing, the selected day is kept instead.
void SummaryPanel::DreamInfoReset() {
    DataSet->DreamInfoInit(NoDreamTitle);
    const MonthGrid grid(remark.Day());
    const int cell = grid.CellOf(today.Day());
    SelectDay(grid.DayAt(cell) != 0 ? grid.DateAt(cell) : remark.Day());
}

void SummaryPanel::EditBillRemark() {
    calendar.ShowIcons(remark.Day());
    remark.ShowSticker();
}

// Skipping this while hidden loses nothing, since showing the panel draws it all again. The day
// and the month are redrawn from their own dates, as they may lie in different months.
void SummaryPanel::OnBillsChanged() {
    if (!IsShow()) return;
    calendar.ShowIcons(remark.Day());
    statistics.DaySummaryInit(remark.Day());
    statistics.MonthSummaryInit(sumMonthTime);
}

// The note takes the new day first, because the other methods ask it which day is selected. The
// fetch comes last, so the screen does not wait for it.
void SummaryPanel::SelectDay(DateTime day) {
    remark.SumDayTimeChange(day);
    calendar.CalendarInit(day, today);
    statistics.DaySummaryInit(day);
    Pull(day).Forget();
}

// The log line is written before the selection moves, so its third value is still the old day.
void SummaryPanel::MonthUpdate(int months) {
    const DateTime first = MonthGrid(remark.Day()).Stepped(months);
    Console::Log(Format("{0}, {1}, {2}", first.Year(), first.Month(), remark.Day()));
    SelectDay(first);
}

// The type is stored first, as the redraw is given only the day and has to find the type in the
// statistics.
void SummaryPanel::ShowDayTab(SummaryType type) {
    statistics.SetDayType(type);
    statistics.DaySummaryInit(remark.Day());
}

// The month is remembered for the step buttons, the tabs and the redraw after bills change. The
// calendar's selected day is not touched.
void SummaryPanel::ShowMonth(DateTime month) {
    sumMonthTime = month;
    statistics.MonthSummaryInit(month);
    Pull(month).Forget();
}

void SummaryPanel::MonthListUpdate(int months) {
    ShowMonth(MonthGrid(sumMonthTime).Stepped(months));
}

void SummaryPanel::ShowMonthTab(SummaryType type) {
    statistics.SetMonthType(type);
    ShowMonth(sumMonthTime);
}

// A held month ends this at once, and a failed fetch ends it without touching the note. The
// selection may have moved during the wait, so the months are compared afterwards: if May arrives
// when June is already selected, the note is left alone. The same check covers a fetch made for
// the statistics of another month.
Task<> SummaryPanel::Pull(DateTime month) {
    if (DataSetManager::IsMonthHeld(month) || !co_await DataSetManager::HoldMonth(month)) co_return;
    if (MonthKey(month) == MonthKey(remark.Day())) remark.InputRemarkUpdate();
}

void SummaryPanel::PanelEventClose() {
    Close();
    PanelManager::Show(PanelId::MainPage);
}

// The detail panel receives this panel's id along with the selected day.
void SummaryPanel::BtnDayDetail() {
    PanelManager::Show(PanelId::DailyDetail, DailyDetailPanelParam{PanelId::Summary, remark.Day()});
    Close();
}

} // namespace Tamberlis::Panels
