#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Clock.h"

namespace Tamberlis::Server {

/// A calendar day, counted from 1970-01-01.
using Day = int64_t;
/// A calendar month, counted from January of year 0.
using Month = int64_t;

constexpr int64_t SecondsPerHour = 3600;
constexpr int64_t SecondsPerDay = 24 * SecondsPerHour;
/// The Unix times at which the year 1 begins and the year 9999 ends.
constexpr int64_t EarliestTime = -62135596800;
constexpr int64_t LatestTime = 253402300799;

Month MonthOf(Day day);
Day FirstDayOf(Month month);
int64_t DaysIn(Month month);
int64_t DayOfMonth(Day day);

/// The day of a text "yyyyMMdd", if there is such a day.
std::optional<Day> ParseDay(std::string_view text);
/// The month as "yyyyMM".
std::string MonthText(Month month);

/// The time zone in which days turn.
struct Zone {
    Ref<ITimeZone> Source;

    /// Seconds east of UTC at a Unix time.
    int64_t OffsetAt(int64_t time) const;
    Day DayOf(int64_t time) const;
    int64_t StartOf(Day day) const;
};

} // namespace Tamberlis::Server
