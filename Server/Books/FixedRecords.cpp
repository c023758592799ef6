/*
 * Turns monthly templates into ledger entries and answers the requests that list, add and delete
 * them. An account carries the day through which it has been booked. BookDueFixedRecords starts
 * from that mark, lets BookAfter find the due days of each record, and then moves the mark to
 * today. The handlers touch only the templates, so entries already booked stay when a template is
 * deleted.
 */
#include "Server/Books/FixedRecords.h"

#include <algorithm>

#include "Server/Books/Ledger.h"

namespace Tamberlis::Server {

namespace {

// Well above the app's own limit, because an edit adds before it deletes.
constexpr size_t MaxRecords = 200;

struct FixedRecord {
    Entry Content;
    int64_t Id = 0;
    int64_t DayOfMonth = 0;
    int64_t Stamp = 0;
};

std::vector<FixedRecord> RecordsOf(const Call& call) {
    std::vector<FixedRecord> records;
    for (const Row& row : call.Db.Run("SELECT label, cents, remark, unnecessary, record_time, id, day_of_month, stamp "
                                      "FROM fixed_records WHERE account = ? ORDER BY day_of_month, id",
                                      call.Account)) {
        // FromRow takes the first five columns, so id, day_of_month and stamp must stay at 5, 6
        // and 7.
        records.push_back({Entry::FromRow(row), row.Int(5), row.Int(6), row.Int(7)});
    }
    return records;
}

int64_t RequestedDayOfMonth(const Call& call) {
    const int64_t day = call.Body.Int("a");
    Require(day >= 1 && day <= 31, Refusal::BadDate);
    return day;
}

// Visits the months from that of `booked` to the current one. With 30 January 2023 booked and 1
// March as today, a record for day 31 yields 31 January and 28 February, while 31 March is still
// to come.
void BookAfter(const Call& call, FixedRecord record, Day booked) {
    for (Month month = MonthOf(booked); month <= MonthOf(call.Today); ++month) {
        const Day due = FirstDayOf(month) + std::min(record.DayOfMonth, DaysIn(month)) - 1;
        if (due <= booked || due > call.Today) continue;
        record.Content.RecordTime = call.StartOf(due);
        Ledger::AddGenerated(call, due, record.Content, record.Id);
    }
}

} // namespace

void BookDueFixedRecords(const Call& call) {
    const Day booked = call.Db.Number("SELECT fixed_booked_through FROM accounts WHERE id = ?", call.Account);
    if (booked >= call.Today) return;
    for (const FixedRecord& record : RecordsOf(call)) BookAfter(call, record, booked);
    // The mark moves even when there are no records. Otherwise one added later would be booked for
    // days before it existed.
    call.Db.Run("UPDATE accounts SET fixed_booked_through = ? WHERE id = ?", call.Today, call.Account);
}

Cents MonthlyFixedBalance(const Call& call) {
    Cents balance = 0;
    for (const FixedRecord& record : RecordsOf(call)) {
        balance += Ledger::SignOf(call, record.Content.Label) * record.Content.Money;
    }
    return balance;
}

Reply PullFixedRecords(Call& call) {
    Reply days = Reply::object();
    for (const FixedRecord& record : RecordsOf(call)) {
        days[std::to_string(record.DayOfMonth)].push_back(record.Content.ToJson(record.Stamp, record.Id));
    }
    return days;
}

Reply AddFixedRecord(Call& call) {
    const Entry entry = Entry::FromRequest(call);
    Require(RecordsOf(call).size() < MaxRecords, Refusal::ListFull);
    const int64_t lastStamp = call.Db.Number("SELECT max(stamp) FROM fixed_records WHERE account = ?", call.Account);
    call.Db.Run(
        "INSERT INTO fixed_records(account, day_of_month, label, cents, remark, unnecessary, record_time, stamp) "
        "VALUES(?, ?, ?, ?, ?, ?, ?, ?)",
        call.Account, RequestedDayOfMonth(call), entry.Label, entry.Money, entry.Remark, entry.Unnecessary,
        entry.RecordTime, std::max(call.Now, lastStamp + 1));
    return Ok;
}

// "b" counts within the day in id order, the order in which PullFixedRecords lists the records.
Reply DeleteFixedRecord(Call& call) {
    const Row record = call.Existing(
        "SELECT id FROM fixed_records WHERE account = ? AND day_of_month = ? ORDER BY id LIMIT 1 OFFSET ?",
        call.Account, RequestedDayOfMonth(call), call.Body.Offset("b"));
    call.Db.Run("DELETE FROM fixed_records WHERE id = ?", record.Int(0));
    return Ok;
}

} // namespace Tamberlis::Server
