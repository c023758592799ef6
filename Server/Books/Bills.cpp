/*
 * Serves and changes an account's entries day by day, along with each day's note and sticker.
 * Entries are listed here but written through the Ledger. The app names an entry by its position
 * in the day, so edit and delete first turn that position into an id.
 */
#include "Server/Books/Bills.h"

#include "Server/Books/Ledger.h"

namespace Tamberlis::Server {

namespace {

Reply EntriesOf(const Call& call, Day day) {
    // Runs before the query, so that the list shows the day as this call leaves it.
    Ledger::Reveal(call, day);
    Reply entries = Reply::array();
    for (const Row& row : call.Db.Run("SELECT label, cents, remark, unnecessary, record_time, stamp, fixed_record "
                                      "FROM entries WHERE account = ? AND day = ? ORDER BY place",
                                      call.Account, day)) {
        entries.push_back(Entry::FromRow(row).ToJson(row.Int(5), row.Int(6)));
        // Marks an entry that comes from a fixed record, which OwnEntryAt refuses to hand out.
        entries.back()["Fake"] = row.Int(6) != 0 ? 1 : 0;
    }
    return entries;
}

/// The id of the user's own entry at a position of the day "a".
int64_t OwnEntryAt(const Call& call, const char* positionKey) {
    // The offset counts from 0 in the order of place, so 2 means the third entry. Entries whose
    // place is 0 or less are listed by EntriesOf but not counted here.
    const Row entry = call.Existing(
        "SELECT id, fixed_record FROM entries WHERE account = ? AND day = ? AND place > 0 ORDER BY place LIMIT 1 "
        "OFFSET ?",
        call.Account, call.Body.Date("a"), call.Body.Offset(positionKey));
    Require(entry.Int(1) == 0, Refusal::EntryLocked);
    return entry.Int(0);
}

void SetDayNote(const Call& call) {
    const uint32_t sticker = call.Body.Id("tiezhi");
    Require(sticker == 0 || call.Tables.Stickers.Find(sticker), Refusal::Malformed);
    // Note and sticker share one row that is replaced whole, so a change to one must send the
    // other again.
    call.Db.Run("REPLACE INTO day_notes VALUES(?, ?, ?, ?)", call.Account, call.Body.Date("a"), sticker,
                call.Body.Text("text"));
}

} // namespace

Reply PullBills(Call& call) {
    Reply days = Reply::object();
    for (const std::string& date : call.Body.Texts("a")) {
        const auto day = ParseDay(date);
        // One bad date refuses the whole request.
        Require(day.has_value(), Refusal::BadDate);
        Reply entries = EntriesOf(call, *day);
        const auto note =
            call.Db.Find("SELECT note, sticker FROM day_notes WHERE account = ? AND day = ?", call.Account, *day);
        // The key is the date text as the app sent it.
        if (note || !entries.empty()) {
            days[date] = {
                {"arr", std::move(entries)}, {"text", note ? note->Text(0) : ""}, {"tiezhi", note ? note->Int(1) : 0}};
        }
    }
    return days;
}

Reply AddBill(Call& call) {
    Ledger::Add(call, call.Body.Date("a"), Entry::FromRequest(call));
    return Ok;
}

Reply EditBill(Call& call) {
    if (call.Body.Has("b"))
        Ledger::Replace(call, OwnEntryAt(call, "c"), Entry::FromRequest(call));
    else
        SetDayNote(call);
    return Ok;
}

Reply DeleteBill(Call& call) {
    Ledger::Remove(call, OwnEntryAt(call, "b"));
    return Ok;
}

} // namespace Tamberlis::Server
