/*
 * Holds up to four saving dreams per account, one to a slot, and the reports of those that have
 * ended. Dreams are read through DreamsOf, which works out their progress and stores any change in
 * whether they are reached, so even a pull can write. An ended dream leaves its slot with a
 * report, while a running one is removed without.
 */
#include "Server/Books/Dreams.h"

#include <algorithm>

#include "Server/Books/DreamProgress.h"

namespace Tamberlis::Server {

namespace {

constexpr int64_t Slots = 4;

struct TrackedDream {
    Dream Stored;
    DreamProgress Progress;

    bool IsRunning() const { return Progress.State == DreamState::Running; }
};

void Store(const Call& call, const Dream& dream) {
    call.Db.Run("REPLACE INTO dreams VALUES(?, ?, ?, ?, ?, ?, ?, ?)", call.Account, dream.Slot, dream.Title, dream.Goal,
                dream.Initial, dream.SetAt, dream.TargetAt, dream.ReachedAt);
}

/// Works out the progress, and notes when the dream has become reached or has ceased to be.
TrackedDream Track(const Call& call, Dream dream) {
    const DreamProgress progress = ProgressOf(call, dream);
    const bool reached = progress.State == DreamState::Reached;
    // Writes only when the state and the stored time disagree, so a dream that stays reached keeps
    // its first time. One that falls below its goal again on the same day goes back to 0.
    if (reached != (dream.ReachedAt != 0)) {
        dream.ReachedAt = reached ? call.Now : 0;
        Store(call, dream);
    }
    return {std::move(dream), progress};
}

std::vector<TrackedDream> DreamsOf(const Call& call) {
    std::vector<TrackedDream> dreams;
    for (const Row& row : call.Db.Run("SELECT slot, title, goal, initial, set_at, target_at, reached_at FROM dreams "
                                      "WHERE account = ? ORDER BY slot",
                                      call.Account)) {
        dreams.push_back(
            Track(call, {row.Int(0), row.Text(1), row.Int(2), row.Int(3), row.Int(4), row.Int(5), row.Int(6)}));
    }
    return dreams;
}

std::optional<TrackedDream> RequestedDream(const Call& call) {
    // A slot outside 1 to 4 is refused, while an empty one gives nullopt for the caller to judge.
    const int64_t slot = call.Body.Int("a");
    Require(slot >= 1 && slot <= Slots, Refusal::NoSuchRecord);
    for (const TrackedDream& dream : DreamsOf(call)) {
        if (dream.Stored.Slot == slot) return dream;
    }
    return std::nullopt;
}

void Remove(const Call& call, const TrackedDream& dream) {
    call.Db.Run("DELETE FROM dreams WHERE account = ? AND slot = ?", call.Account, dream.Stored.Slot);
}

void Conclude(const Call& call, const TrackedDream& dream) {
    // The report is kept as finished text, so later changes to the books do not alter it.
    call.Db.Run("INSERT INTO dream_reports(account, json) VALUES(?, ?)", call.Account,
                DreamReportJson(call, dream.Stored, dream.Progress).dump());
    Remove(call, dream);
}

Dream ReadDream(const Call& call) {
    const Fields fields = call.Body.Object("b");
    const int64_t setAt = fields.Time("t");
    // A start of 0 or less becomes now, and one in the future is pulled back to now. Slot "a" is
    // taken unchecked here, so RequestedDream must have run before.
    Dream dream{call.Body.Int("a"),
                fields.Text("Title"),
                fields.Money("Money"),
                fields.Money("InitialMoney"),
                setAt > 0 ? std::min(setAt, call.Now) : call.Now,
                fields.Time("TargetDate")};
    Require(dream.Goal > 0, Refusal::BadAmount);
    // A target of today is still accepted.
    Require(call.DayOf(dream.TargetAt) >= call.Today, Refusal::BadDate);
    return dream;
}

} // namespace

bool OverspentYesterday(const Call& call) {
    const Day yesterday = call.Today - 1;
    // Expenses have sign -1, so the minus makes net spending positive: 3000 out and 500 in gives
    // 2500. Entries of fixed records are left out because AllowanceAt already allows for the fixed
    // balance.
    const Cents spent =
        -call.Db.Number("SELECT sum(sign * cents) FROM entries WHERE account = ? AND day = ? AND fixed_record = 0",
                        call.Account, yesterday);
    return std::ranges::any_of(DreamsOf(call), [&](const TrackedDream& dream) {
        if (!dream.IsRunning() || dream.Progress.First > yesterday) return false;
        // One second before today's start falls on yesterday, so the allowance is yesterday's and
        // leaves out what was spent then.
        const Cents allowance = AllowanceAt(call, dream.Stored, call.StartOf(call.Today) - 1);
        // A dream with nothing to spend is passed over, or the smallest expense would count as
        // overspending.
        return allowance > 0 && spent > allowance;
    });
}

Reply PullDreams(Call& call) {
    Reply dreams = Reply::object();
    for (auto [dream, progress] : DreamsOf(call)) {
        // The app celebrates only a dream reached today, so one that it has not shown yet is offered again each day.
        if (progress.State == DreamState::Reached && call.DayOf(dream.ReachedAt) < call.Today) {
            // Changes only the copy for this reply, and the stored time stays as it was.
            dream.ReachedAt = call.Now;
        }
        dreams[std::to_string(dream.Slot)] = DreamJson(call, dream, progress);
    }
    return dreams;
}

Reply PullDreamReports(Call& call) {
    Reply reports = Reply::array();
    for (const Row& row :
         call.Db.Run("SELECT json FROM dream_reports WHERE account = ? ORDER BY id DESC", call.Account)) {
        reports.push_back(Reply::parse(row.Text(0)));
    }
    return reports;
}

Reply SetDream(Call& call) {
    const auto held = RequestedDream(call);
    const bool running = held && held->IsRunning();
    if (call.Body.Object("b").Flag("IsDelete")) {
        // Deleting an empty slot or an ended dream still answers Ok but changes nothing.
        if (running) Remove(call, *held);
        return Ok;
    }
    // Read and checked before the held dream is concluded, so a refused request leaves that dream
    // in its slot.
    Dream dream = ReadDream(call);
    if (running)
        dream.SetAt = held->Stored.SetAt;
    else if (held)
        Conclude(call, *held);
    Store(call, dream);
    return Ok;
}

Reply ConcludeDream(Call& call) {
    const auto dream = RequestedDream(call);
    Require(dream.has_value(), Refusal::NoSuchRecord);
    Require(!dream->IsRunning(), Refusal::DreamRunning);
    Conclude(call, *dream);
    return Ok;
}

} // namespace Tamberlis::Server
