#pragma once

#include "Server/Books/Ledger.h"

namespace Tamberlis::Server {

/// A saving goal as it is stored.
struct Dream {
    int64_t Slot = 0;
    std::string Title;
    Cents Goal = 0;
    Cents Initial = 0;
    int64_t SetAt = 0;
    int64_t TargetAt = 0;
    /// When it was first served as reached; 0 before that.
    int64_t ReachedAt = 0;
};

enum class DreamState { Running = 1, Reached = 2, Missed = 3 };

/// Where a dream stands by the books.
struct DreamProgress {
    DreamState State = DreamState::Running;
    /// The days that count towards it so far, and their totals.
    Day First = 0;
    Day Last = 0;
    Totals Booked;
    Cents Saved = 0;
};

DreamProgress ProgressOf(const Call& call, const Dream& dream);

/// What may be spent on the day of `time`: the amount saved before that day and the fixed balance still to come,
/// less the goal, spread over the days left.
Cents AllowanceAt(const Call& call, const Dream& dream, int64_t time);

/// The dream with its progress, as "pullDreams" lists it.
Reply DreamJson(const Call& call, const Dream& dream, const DreamProgress& progress);
/// The same for a dream that has ended, with the figures of its report.
Reply DreamReportJson(const Call& call, const Dream& dream, const DreamProgress& progress);

} // namespace Tamberlis::Server
