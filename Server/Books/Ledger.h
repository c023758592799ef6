#pragma once

#include "Server/Call.h"

namespace Tamberlis::Server {

/// What the user says of an entry or a fixed record.
struct Entry {
    uint32_t Label = 0;
    Cents Money = 0;
    std::string Remark;
    bool Unnecessary = false;
    int64_t RecordTime = 0;

    /// Reads the entry "b" of a request.
    static Entry FromRequest(const Call& call);
    /// Reads a row that begins with label, cents, remark, unnecessary and record_time.
    static Entry FromRow(const Row& row);
    /// The JSON form; `fixedRecord` is 0 for none.
    Reply ToJson(int64_t stamp, int64_t fixedRecord) const;
};

struct Totals {
    Cents Income = 0;
    Cents Expense = 0;

    Cents Balance() const { return Income - Expense; }
};

/// The only writer of entries: it keeps the month totals and the balances of the cards in step with them.
namespace Ledger {

/// Appends the user's own entry to a day.
void Add(const Call& call, Day day, const Entry& entry);
/// Books the entry that a fixed record yields. It has no position until `Reveal` is called for its day.
void AddGenerated(const Call& call, Day day, const Entry& entry, int64_t fixedRecord);
/// Appends the day's generated entries that the app has not been sent yet. Giving them a position any earlier would
/// shift the entries that an app, open over midnight, goes on adding and counting by itself.
void Reveal(const Call& call, Day day);
void Replace(const Call& call, int64_t id, const Entry& entry);
void Remove(const Call& call, int64_t id);

/// The totals from `first` to `last`, both included, at a cost that grows with the months and not with the entries.
Totals Sum(const Call& call, Day first, Day last);
/// 1 for an income label, -1 for an expense label, else 0.
int SignOf(const Call& call, uint32_t label);

} // namespace Ledger

} // namespace Tamberlis::Server
