#include "Server/Store/Tally.h"

namespace Tamberlis::Server {

Tally::Tally(const Call& call, std::string name) : call(call), name(std::move(name)), day(call.Today) {
    const auto row = call.Db.Find("SELECT total, last_day, on_last_day FROM tallies WHERE account = ? AND name = ?",
                                  call.Account, this->name);
    if (!row) return;
    total = row->Int(0);
    // A clock that is set back does not bring a new day.
    if (row->Int(1) >= call.Today) {
        day = row->Int(1);
        today = row->Int(2);
    }
}

void Tally::Add(int64_t count) {
    total += count;
    today += count;
    call.Db.Run("REPLACE INTO tallies VALUES(?, ?, ?, ?, ?)", call.Account, name, total, day, today);
}

} // namespace Tamberlis::Server
