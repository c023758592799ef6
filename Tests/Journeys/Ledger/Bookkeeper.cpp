/*
 * Acts as a user of the bookkeeping screens who adds, edits, deletes and marks entries at random.
 * Each change is made by tapping and told to books as a wish, while Pause hands books the requests
 * that the app really sent, so the two can be compared. Since taps may pause and so follow
 * requests, the order of wish, tap and pause matters. Entries are recognised on the screen by
 * their remark, and the diary retells the steps when a screen stops responding.
 */
#include "Tests/Journeys/Ledger/Bookkeeper.h"

#include <algorithm>

#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Panels/Shared/MonthGrid.h"
#include "Scripts/Panels/SystemPrompt/SystemPromptPanel.h"

namespace Tamberlis {
namespace {

// The main page's buttons.
constexpr int OpenSummary = 1003;
constexpr int OpenKeypad = 1004;

// Tells whether the control is drawn, not whether it can be reached: one that is covered still
// counts, and Touch waits for it. A control without an index matches only an empty one.
bool IsOffered(int panel, PanelEventKey event, std::optional<int> index) {
    return std::ranges::any_of(Drive::ShownControls(), [&](const Drive::ShownControl& control) {
        return control.Panel == panel && control.Event == event.Value && control.Index == index;
    });
}

} // namespace

// Two of five rolls add an entry. Otherwise a row is changed on the day already shown, or on a new
// day when no details are open or one roll in four says so.
void Bookkeeper::Act() {
    if (Roll(5) < 2) return Add();
    if (!IsShown(Details) || Roll(4) == 0) GoToDetails(AnyDay());
    ChangeAnyRow();
}

// Besides waiting, clears system prompts out of the way: a notice is closed and a question is
// declined. Pause(0) therefore still has an effect, as it brings books up to date with the
// requests.
void Bookkeeper::Pause(double seconds) {
    using Event = Panels::SystemPromptPanel::PanelEventId;
    app->Wait(seconds);
    while (IsShown(PanelId::SystemPrompt)) {
        const bool isNotice = Model<Panels::SystemPromptDataSet>(PanelId::SystemPrompt).ActiveSystemTip;
        app->Tap(PanelId::SystemPrompt, isNotice ? Event::CloseSystem : Event::Close);
        app->Wait(0.1);
    }
    FollowRequests();
}

// Taking the requests removes them from the network, so each one is followed once. The diary keeps
// just those about bills, but books gets them all.
void Bookkeeper::FollowRequests() {
    for (const auto& request : app->Network().TakeRequests()) {
        if (request.Name.find("Bill") != std::string::npos)
            diary += "    " + request.Name + (request.ReachedServer ? "\n" : " stopped\n");
        books.Follow(request);
    }
}

void Bookkeeper::ReopenScreen() {
    if (IsShown(Details)) return GoToDetails(ShownDay());
    // Read before leaving, since afterwards the keypad is no longer shown. A screen that is
    // neither the details nor the keypad is taken to be the summary.
    const bool wasAtKeypad = IsShown(Entry);
    Leave(wasAtKeypad ? Entry : Summary);
    wasAtKeypad ? GoToKeypad() : GoToSummary();
}

void Bookkeeper::Add() {
    GoToKeypad();
    // A keypad that stayed open may keep the day picked for an earlier entry. entryDay is kept
    // likewise, unless the screen itself shows today.
    if (EntryModel().TextDate() == Clock::Today().ToString("MM-dd")) entryDay = Clock::Today();
    if (Roll(3) == 0) Pick(Entry, entryDay, AnyDay());
    PlainEntry entry{.IsIncome = Roll(4) == 0};
    Touch(Entry, entry.IsIncome ? EntryEvent::BtnIncomeIcon : EntryEvent::BtnExpenseIcon);
    Touch(Entry, EntryEvent::ReceiptTypeClick, Roll(7));
    entry = Retype(Entry, entry);
    entry.Day = entryDay;
    diary += "add " + entry.ToString() + "\n";
    // Told before the tap, because Touch may pause and follow the very request that this wish
    // explains.
    books.WishToAdd(entry);
    Touch(Entry, EntryEvent::BtnCounterComplete);
    MaybeTapAgain(app->Find(Entry, EntryEvent::BtnCounterComplete).Point());
}

void Bookkeeper::ChangeAnyRow() {
    // Follows the answers so far, so that the entry is picked from the current state of the day.
    Pause(0);
    const auto entries = books.On(ShownDay());
    if (entries.empty()) return;
    const PlainEntry entry = entries[Roll(entries.Count())];
    // 0 marks, 1 deletes, 2 edits and moves to another day, 3 edits in place. The keypad and the
    // mode of another action are closed first; the mode of the chosen action may stay on from
    // before.
    const int action = Roll(4);
    if (DetailsModel().ActiveCounter) Touch(Details, DetailsEvent::CloseKeyBoard);
    if (DetailsModel().ActiveTurnGreyMode && action != 0) Touch(Details, DetailsEvent::BtnCloseAllTurnGrey);
    if (DetailsModel().ActiveDeleteMode && action != 1) Touch(Details, DetailsEvent::BtnCloseAllDelete);
    if (action == 0) return Mark(entry);
    action == 1 ? Delete(entry) : Edit(entry, action == 2);
}

void Bookkeeper::Edit(const PlainEntry& entry, bool moves) {
    // The row may have gone, or the screen may have ignored the tap; without a keypad there is
    // nothing to edit.
    if (!TouchRow(entry, DetailsEvent::BtnEditInfo) || !DetailsModel().ActiveCounter) return;
    // Makes sure that the keypad holds the row that was meant before its contents are replaced.
    ASSERT_EQ(DetailsModel().InputRemark->Text(), entry.Remark);
    PlainEntry edited = Retype(Details, entry);
    if (moves) Pick(Details, entry.Day, edited.Day = AnyDay());
    Pause(0);
    diary += "change " + entry.ToString() + " to " + edited.ToString() + "\n";
    // Looked up before the tap, as the keypad may be gone by the time of a second one.
    const Vector2 key = app->Find(Details, DetailsEvent::BtnCounterComplete).Point();
    books.WishToChange(entry, edited);
    Touch(Details, DetailsEvent::BtnCounterComplete);
    MaybeTapAgain(key);
}

void Bookkeeper::Delete(const PlainEntry& entry) {
    if (!DetailsModel().ActiveDeleteMode) Touch(Details, DetailsEvent::BtnAllDelete);
    Pause(0.5);
    // TouchRow pauses before its tap and not after it, so the state read next is the one that the
    // tap left behind.
    const auto point = TouchRow(entry, DetailsEvent::BtnDeleteBill);
    if (!point || RowOf(entry) < 0 || !DetailsModel().ActiveDeleteMode) return;
    // A screen that takes the tap covers the control again.
    if (DetailsModel().ListBills[RowOf(entry)].ActiveDelete) return;
    diary += "delete " + entry.ToString() + "\n";
    books.WishToChange(entry, std::nullopt);
    MaybeTapAgain(*point);
}

void Bookkeeper::Mark(const PlainEntry& entry) {
    if (!DetailsModel().ActiveTurnGreyMode) Touch(Details, DetailsEvent::BtnAllTurnGrey);
    Pause(0.3);
    if (RowOf(entry) < 0) return;
    PlainEntry marked = entry;
    // The tap toggles what the row shows, so the wanted mark is taken from the screen and not from
    // the entry.
    marked.IsUnnecessary = !DetailsModel().ListBills[RowOf(entry)].ActiveGrey;
    if (!TouchRow(entry, DetailsEvent::BtnTurnGrey) || RowOf(entry) < 0) return;
    diary += "mark " + marked.ToString() + "\n";
    // The screen was busy, or a pull has drawn the row again in that very frame.
    if (DetailsModel().ListBills[RowOf(entry)].ActiveGrey() != marked.IsUnnecessary) return books.Allow(marked);
    books.WishToChange(entry, marked);
}

// Leaving the details or the summary may uncover the keypad, hence the second check before the
// main page's button is used. A keypad already open returns early and keeps its entryDay.
void Bookkeeper::GoToKeypad() {
    if (IsShown(Entry)) return;
    if (IsShown(Details)) Leave(Details);
    if (IsShown(Summary)) Leave(Summary);
    if (!IsShown(Entry)) Go(PanelId::MainPage, OpenKeypad);
    entryDay = Clock::Today();
}

void Bookkeeper::GoToSummary() {
    diary += "summary\n";
    if (IsShown(Details)) Leave(Details);
    if (IsShown(Entry)) Leave(Entry);
    if (!IsShown(Summary)) Go(PanelId::MainPage, OpenSummary);
}

// The keypad over the details is closed first. EntryEvent::Close is sent to whichever panel is
// left, so the details and the summary must use the same value for their own closing.
void Bookkeeper::Leave(int panel) {
    if (panel == Details && DetailsModel().ActiveCounter) Touch(Details, DetailsEvent::CloseKeyBoard);
    Go(panel, EntryEvent::Close);
}

void Bookkeeper::Go(int panel, PanelEventKey event) {
    Touch(panel, event);
    Pause(0.2);
}

void Bookkeeper::GoToDetails(DateTime day) {
    diary += "look at " + DayKey(day) + "\n";
    // Today's details open from the keypad, those of other days from the summary's calendar.
    if (day == Clock::Today()) {
        GoToKeypad();
        return Go(Entry, EntryEvent::BtnShowBillPage);
    }
    using Event = Panels::SummaryPanel::PanelEventId;
    GoToSummary();
    // The calendar's buttons are numbered by cell and not by day of the month, so the grid
    // translates the day.
    const Panels::MonthGrid month(day);
    while (SummaryModel().TextDateMonth() != month.MonthText())
        Touch(Summary, day < DataSetManager::GetLocalToday() ? Event::BtnDateMonthLast : Event::BtnDateMonthNext);
    Touch(Summary, Event::BtnDate, month.CellOf(day.Day()));
    Go(Summary, Event::BtnDayDetail);
}

// Returns the entry with a new remark and amount and leaves its kind and day alone. The running
// number makes each remark unique, which RowOf depends on. EntryEvent also serves the keypad of
// the details, so the key events of both panels must have equal values.
PlainEntry Bookkeeper::Retype(int panel, PlainEntry entry) {
    const auto& keypad = Model<Panels::KeypadDataSet>(panel);
    entry.Remark = fmt::format("第{}笔", ++remarks);
    keypad.InputRemark->SetText(entry.Remark);
    // Few enough amounts for equal ones to meet, and now and then one beyond 32 bits.
    entry.Cents = Roll(10) == 0 ? 9'999'999'999 - Roll(1000) : Roll(2) == 0 ? 10 : 1 + Roll(20'000);
    while (keypad.TextCounterSum() != "0") Touch(panel, EntryEvent::BtnCounterDelete);
    // A digit is sent as its position in counterChars, while the dot has an event of its own.
    for (const char key : PlainEntry::Yuan(entry.Cents)) {
        if (key == '.')
            Touch(panel, EntryEvent::BtnCounterDot);
        else
            Touch(panel, EntryEvent::BtnCounterNumber, static_cast<int>(Panels::Keypad::counterChars.find(key)));
    }
    return entry;
}

// The calendar is paged until it shows the month of day. from must be the day it opens at, as it
// sets the direction: from 5 March to 20 February goes left once. With a wrong from the loop could
// walk away from its goal.
void Bookkeeper::Pick(int panel, DateTime from, DateTime day) {
    Touch(panel, EntryEvent::BtnCounterDate);
    Pause(0.2);
    const Panels::MonthGrid month(day);
    while (Model<Panels::CalendarDataSet>(Calendar).TextMonth() != month.MonthText())
        Touch(Calendar, day < from ? CalendarEvent::BtnLeftMonth : CalendarEvent::BtnRightMonth);
    Touch(Calendar, CalendarEvent::BtnChooseDay, month.CellOf(day.Day()));
    Touch(Calendar, CalendarEvent::BtnConfirmDate);
    if (panel == Entry) entryDay = day;
}

// Makes up to five attempts, with a pause after each failed one that clears prompts. It returns
// quietly when the control has disappeared, so callers that need the effect must check for it. A
// control that stays but takes no tap ends the run with the diary.
void Bookkeeper::Touch(int panel, PanelEventKey event, std::optional<int> index) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (app->Tap(panel, event, index)) return;
        Pause(0.1);
        // An answer may have ended a mode of the rows, and taken its button away.
        if (!IsOffered(panel, event, index)) return;
    }
    throw Failure(fmt::format("Screen {} does not receive event {}\n{}", panel, event.Value, diary));
}

// Gives the point that was tapped, or nothing if the row is missing or the tap was not taken. The
// point is read first because the tap may remove the row.
std::optional<Vector2> Bookkeeper::TouchRow(const PlainEntry& entry, DetailsEvent event) {
    Pause(0);
    const int row = RowOf(entry);
    if (!IsOffered(Details, event, row)) return std::nullopt;
    const Vector2 point = app->Find(Details, event, row).Point();
    return app->Tap(Details, event, row) ? std::optional(point) : std::nullopt;
}

// One roll in three taps the same spot again after 0 to 0.2 seconds. It aims at the point and not
// at the control, so it hits whatever lies there by then.
void Bookkeeper::MaybeTapAgain(Vector2 point) {
    if (Roll(3) != 0) return;
    diary += "  twice\n";
    app->Wait(Roll(5) * 0.05);
    app->TapAt(point);
}

// Gives -1 when no row has the entry's remark, for instance after it was deleted or moved to
// another day.
int Bookkeeper::RowOf(const PlainEntry& entry) {
    const auto& rows = DetailsModel().ListBills;
    for (int row = 0; row < rows->Count(); ++row) {
        if (rows[row].TextTip() == entry.Remark) return row;
    }
    return -1;
}

} // namespace Tamberlis
