/*
 * Steps for tests of the bookkeeping, calendar and detail screens. Some go through the screens by
 * taps, while Book and OnServer call the data and network managers directly and then let the app
 * run briefly so that the replies can arrive. Taps made through app follow each other at once;
 * those made through Tap are checked and followed by a pause.
 */
#include "Tests/Support/BooksJourney.h"

#include "Platform/Base/Clock.h"
#include "Platform/Device/Preferences.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"

namespace Tamberlis {

void BooksJourney::StartAtKeypad(const std::string& now) {
    constexpr int AddBill = 1004;
    StartAtHome(now);
    Tap(PanelId::MainPage, AddBill);
}

void BooksJourney::StartPractised(const std::string& now) {
    StartAtKeypad(now);
    Preferences::SetInt("BookGuidance102", 1);
    Preferences::SetInt("BookGuidance266", 1);
}

// A key's position in counterChars is the index its event carries. Any character that is neither
// found there nor '.' or '<' completes the entry, not just '='.
void BooksJourney::Keys(int panel, std::string_view keys) {
    for (const char key : keys) {
        const auto place = Panels::Keypad::counterChars.find(key);
        if (place != std::string_view::npos) {
            EXPECT_TRUE(app->Tap(panel, EntryEvent::BtnCounterNumber, static_cast<int>(place)));
        } else {
            using enum EntryEvent;
            EXPECT_TRUE(app->Tap(panel, key == '.'   ? BtnCounterDot
                                        : key == '<' ? BtnCounterDelete
                                                     : BtnCounterComplete));
        }
    }
}

// The cell is worked out from the month of the given day, so months must lead the calendar to that
// very month. With -2 the left arrow is tapped twice; with 0 no arrow is.
void BooksJourney::PickDate(int panel, DateTime day, int months) {
    Tap(panel, EntryEvent::BtnCounterDate);
    for (int step = 0; step < std::abs(months); ++step)
        app->Tap(Calendar, months < 0 ? CalendarEvent::BtnLeftMonth : CalendarEvent::BtnRightMonth);
    app->Tap(Calendar, CalendarEvent::BtnChooseDay, Panels::MonthGrid(day).CellOf(day.Day()));
    Tap(Calendar, CalendarEvent::BtnConfirmDate);
}

void BooksJourney::Book(DateTime time, double money, bool unnecessary, std::uint32_t label) {
    const auto entry = DataSetFactory::Instantiate<IReceiptDataSet>();
    entry->Type = label;
    entry->Money = money;
    entry->RecordTime = time;
    entry->IsUnnecessary = unnecessary;
    // RecordTime is the day the entry is booked for, while Time is the moment of booking.
    entry->Time = Clock::Now();
    DataSetManager::AddReceipt(time, entry).Forget();
    app->Wait(0.2);
}

// Pulls the day first and then reads the app's own books, so the pull must have arrived within the
// wait. A day without entries gives an empty list.
List<double> BooksJourney::OnServer(DateTime day) {
    NetworkManager::PullReceipts(day).Forget();
    app->Wait(0.2);
    List<double> amounts;
    if (const auto entries = Panels::Books::EntriesOf(day)) {
        for (const auto& entry : *entries) amounts.push_back(entry->Money);
    }
    return amounts;
}

List<std::string> BooksJourney::Listed() {
    List<std::string> amounts;
    for (const auto& row : DetailsModel().ListBills->Data()) amounts.push_back(row->TextMoney);
    return amounts;
}

} // namespace Tamberlis
