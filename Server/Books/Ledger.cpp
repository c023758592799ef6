/*
 * Stores the entries and keeps two derived sums beside them: the totals by month and sign, and
 * what is booked on each card. Insert, Replace and Remove all go through Count, which reads the
 * stored row. An entry must therefore be counted out before it is changed or deleted, and counted
 * in once it is stored. Generated entries wait at place 0 until Reveal gives them a position, but
 * count from the start. Sum combines single days with the month totals.
 */
#include "Server/Books/Ledger.h"

#include <algorithm>

namespace Tamberlis::Server {

namespace {

/// Counts a stored entry into (1) or out of (-1) its month and its card.
void Count(const Call& call, int64_t id, int direction) {
    // The direction goes into the amount. Removing an expense of 500 cents reads -500, so the
    // month's expenses fall by 500 and the card gains -1 * -500 = 500.
    const Row entry = call.Existing("SELECT month, sign, cents * ?, card FROM entries WHERE id = ?", direction, id);
    call.Db.Run("INSERT INTO month_totals VALUES(?, ?, ?, ?) ON CONFLICT DO UPDATE SET cents = cents + excluded.cents",
                call.Account, entry.Int(0), entry.Int(1), entry.Int(2));
    call.Db.Run("UPDATE cards SET booked = booked + ? WHERE id = ?", entry.Int(1) * entry.Int(2), entry.Int(3));
}

int64_t NextPlace(const Call& call, Day day) {
    // Entries at place 0 do not raise the maximum. Removing an entry leaves a gap, so a place
    // gives an order and not a count.
    return call.Db.Number("SELECT max(place) FROM entries WHERE account = ? AND day = ?", call.Account, day) + 1;
}

/// The app tells the entries of a day apart by their stamps.
int64_t FreeStamp(const Call& call, Day day, int64_t wanted) {
    const auto last = call.Db.Find(
        "SELECT stamp FROM entries WHERE account = ? AND day = ? ORDER BY stamp DESC LIMIT 1", call.Account, day);
    // With 1000 as the day's last stamp, a wanted 990 becomes 1001, while a wanted 1005 is kept.
    return last ? std::max(wanted, last->Int(0) + 1) : wanted;
}

/// Like the app, takes the first card when none is marked; 0 without cards.
int64_t DefaultCard(const Call& call) {
    return call.Db.Number("SELECT id FROM cards WHERE account = ? ORDER BY is_default DESC, id LIMIT 1", call.Account);
}

// The sign is stored with the entry, so that the sums run in SQL without the label table.
void Insert(const Call& call, Day day, const Entry& entry, int64_t place, int64_t stamp, int64_t fixedRecord) {
    const int64_t id = call.Db.Number(
        "INSERT INTO entries(account, day, month, place, label, sign, cents, remark, unnecessary, record_time, stamp, "
        "fixed_record, card) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id",
        call.Account, day, MonthOf(day), place, entry.Label, Ledger::SignOf(call, entry.Label), entry.Money,
        entry.Remark, entry.Unnecessary, entry.RecordTime, FreeStamp(call, day, stamp), fixedRecord, DefaultCard(call));
    Count(call, id, 1);
}

// Expects the single row that an aggregate query without GROUP BY returns, even when nothing
// matched.
void AddSums(Totals& totals, const std::vector<Row>& sums) {
    totals.Income += sums.at(0).Int(0);
    totals.Expense += sums.at(0).Int(1);
}

// A comparison in SQL yields 1 or 0, so one pass gives both sums. Entries with sign 0 count in
// neither.
std::vector<Row> SumDays(const Call& call, Day first, Day last) {
    return call.Db.Run(
        "SELECT sum(cents * (sign = 1)), sum(cents * (sign = -1)) FROM entries "
        "WHERE account = ? AND day BETWEEN ? AND ?",
        call.Account, first, last);
}

std::vector<Row> SumMonths(const Call& call, Month first, Month last) {
    return call.Db.Run(
        "SELECT sum(cents * (sign = 1)), sum(cents * (sign = -1)) FROM month_totals "
        "WHERE account = ? AND month BETWEEN ? AND ?",
        call.Account, first, last);
}

} // namespace

Entry Entry::FromRequest(const Call& call) {
    const Fields fields = call.Body.Object("b");
    // An unknown label must stop here, because SignOf looks it up later without a check of its
    // own.
    Require(call.Tables.Labels.Find(fields.Id("Type")) != nullptr, Refusal::Malformed);
    return {fields.Id("Type"), fields.Money("Money"), fields.Text("Remark"), fields.Bool("IsUnnecessary"),
            fields.Time("RecordTime")};
}

Entry Entry::FromRow(const Row& row) {
    return {row.Id(0), row.Int(1), row.Text(2), row.Int(3) != 0, row.Int(4)};
}

Reply Entry::ToJson(int64_t stamp, int64_t fixedRecord) const {
    return {{"Type", Label},
            {"Money", ToYuan(Money)},
            {"Remark", Remark},
            {"IsUnnecessary", Unnecessary},
            {"RecordTime", RecordTime},
            {"t", stamp},
            {"FixedId", fixedRecord != 0 ? std::to_string(fixedRecord) : ""}};
}

void Ledger::Add(const Call& call, Day day, const Entry& entry) {
    Insert(call, day, entry, NextPlace(call, day), call.Now, 0);
}

// The start of the due day, which the fixed record put into RecordTime, also serves as the wanted
// stamp.
void Ledger::AddGenerated(const Call& call, Day day, const Entry& entry, int64_t fixedRecord) {
    Insert(call, day, entry, 0, entry.RecordTime, fixedRecord);
}

void Ledger::Reveal(const Call& call, Day day) {
    const auto hidden = call.Db.Run("SELECT id FROM entries WHERE account = ? AND day = ? AND place = 0 ORDER BY id",
                                    call.Account, day);
    for (const Row& entry : hidden) {
        // NextPlace is asked anew for each entry, because the previous update has raised the day's
        // highest place.
        call.Db.Run("UPDATE entries SET place = ? WHERE id = ?", NextPlace(call, day), entry.Int(0));
    }
}

// Day, place, stamp, card and fixed record stay as they were, so an edited entry keeps its
// position.
void Ledger::Replace(const Call& call, int64_t id, const Entry& entry) {
    Count(call, id, -1);
    call.Db.Run(
        "UPDATE entries SET label = ?, sign = ?, cents = ?, remark = ?, unnecessary = ?, record_time = ? WHERE id = ?",
        entry.Label, SignOf(call, entry.Label), entry.Money, entry.Remark, entry.Unnecessary, entry.RecordTime, id);
    Count(call, id, 1);
}

void Ledger::Remove(const Call& call, int64_t id) {
    Count(call, id, -1);
    call.Db.Run("DELETE FROM entries WHERE id = ?", id);
}

// From 20 January to 10 March, the days 20 to 31 January and 1 to 10 March are summed from
// entries, and February comes from its month total.
Totals Ledger::Sum(const Call& call, Day first, Day last) {
    Totals totals;
    if (MonthOf(first) >= MonthOf(last)) {
        AddSums(totals, SumDays(call, first, last));
        return totals;
    }
    AddSums(totals, SumDays(call, first, FirstDayOf(MonthOf(first) + 1) - 1));
    // For two neighbouring months this range ends before it begins and matches no row.
    AddSums(totals, SumMonths(call, MonthOf(first) + 1, MonthOf(last) - 1));
    AddSums(totals, SumDays(call, FirstDayOf(MonthOf(last)), last));
    return totals;
}

int Ledger::SignOf(const Call& call, uint32_t label) {
    using Kind = BookkeepingLabelConfig::LabelTypoType;
    const Kind kind = call.Tables.Labels.At(label).LabelTypo;
    return kind == Kind::Income ? 1 : kind == Kind::Expense ? -1 : 0;
}

} // namespace Tamberlis::Server
