#pragma once

#include <string>
#include <string_view>

#include "Scripts/Panels/Bookkeeping/BookkeepingPanel.h"
#include "Scripts/Panels/Calendar/CalendarPanel.h"
#include "Scripts/Panels/DailyDetail/DailyDetailPanel.h"
#include "Tests/Support/Journey.h"

namespace Tamberlis {

/// A journey through the screens that record and list entries. Its today is Monday, 2 March 2026.
class BooksJourney : public Journey {
protected:
    static constexpr int Entry = PanelId::Bookkeeping;
    static constexpr int Details = PanelId::DailyDetail;
    static constexpr int Calendar = PanelId::Calendar;
    using EntryEvent = Panels::BookkeepingPanel::PanelEventId;
    using DetailsEvent = Panels::DailyDetailPanel::PanelEventId;
    using CalendarEvent = Panels::CalendarPanel::PanelEventId;

    /// Starts the app, and goes from the main page to the bookkeeping screen.
    void StartAtKeypad(const std::string& now = "");
    /// The same for a user who has been through its tutorials.
    void StartPractised(const std::string& now = "");

    /// Taps the keys without a pause: '<' deletes and '=' completes.
    void Keys(int panel, std::string_view keys);
    /// Picks the day with the keypad's date key, so many months from the one that the calendar opens on.
    void PickDate(int panel, DateTime day, int months = 0);

    /// Books an expense past the screens.
    void Book(DateTime time, double money, bool unnecessary = false,
              std::uint32_t label = BookkeepingLabelConfig::ExpenseLabelBegin());
    /// The amounts that the server holds for the day.
    List<double> OnServer(DateTime day);

    static Panels::BookkeepingDataSet& EntryModel() { return Model<Panels::BookkeepingDataSet>(Entry); }
    static Panels::DailyDetailDataSet& DetailsModel() { return Model<Panels::DailyDetailDataSet>(Details); }
    /// The amounts in the rows of the daily detail screen.
    static List<std::string> Listed();
};

} // namespace Tamberlis
