#pragma once

#include <optional>
#include <string>

#include "Platform/Base/Random.h"
#include "Scripts/Panels/Summary/SummaryPanel.h"
#include "Tests/Journeys/Ledger/PlainBooks.h"
#include "Tests/Support/BooksJourney.h"

namespace Tamberlis {

/// An impatient user who keeps books by taps, at random, and tells the plain books what each action was meant to do.
class Bookkeeper : public BooksJourney {
protected:
    static constexpr int Summary = PanelId::Summary;

    /// Starts an action without waiting for its answer.
    void Act();
    /// Lets time pass, and closes the message box if it opens.
    void Pause(double seconds);
    void FollowRequests();
    void ReopenScreen();
    void GoToSummary();
    int Roll(int outcomes) { return dice.Range(0, outcomes); }

    static Panels::SummaryDataSet& SummaryModel() { return Model<Panels::SummaryDataSet>(Summary); }
    /// The day that the detail screen shows.
    static DateTime ShownDay() { return DateTime::TryParse(DetailsModel().TextDate()).value(); }

    RandomSource dice;
    PlainBooks books;
    /// The days that entries are dated to, beside today.
    List<DateTime> days;
    /// The day on the bookkeeping screen's date key.
    DateTime entryDay;
    /// What has happened, for the report of a failure.
    std::string diary;

private:
    void Add();
    void Edit(const PlainEntry& entry, bool moves);
    void Delete(const PlainEntry& entry);
    void Mark(const PlainEntry& entry);
    void ChangeAnyRow();

    void GoToKeypad();
    void Leave(int panel);
    void Go(int panel, PanelEventKey event);
    void GoToDetails(DateTime day);
    /// Types a new amount and remark, and gives the entry with them.
    PlainEntry Retype(int panel, PlainEntry entry);
    void Pick(int panel, DateTime from, DateTime day);
    DateTime AnyDay() { return Roll(2) == 0 ? Clock::Today() : days[Roll(days.Count())]; }

    /// Taps again when the message box got in the way.
    void Touch(int panel, PanelEventKey event, std::optional<int> index = {});
    /// Taps the control of the entry's row, if it still has one, and gives where.
    std::optional<Vector2> TouchRow(const PlainEntry& entry, DetailsEvent event);
    void MaybeTapAgain(Vector2 point);
    static int RowOf(const PlainEntry& entry);

    int remarks = 0;
};

} // namespace Tamberlis
