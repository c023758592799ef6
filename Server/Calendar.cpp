/*
 * Converts between Unix seconds, days and months, each held as one plain count, so that the next
 * month or the previous day is an addition or subtraction. Zone adds the local offset before it
 * cuts time into days.
 */
#include "Server/Calendar.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace Tamberlis::Server {

namespace {

using namespace std::chrono;

year_month_day Date(int64_t y, int64_t m, int64_t d) {
    return year(static_cast<int>(y)) / static_cast<int>(m) / static_cast<int>(d);
}

Day ToDay(year_month_day date) {
    return sys_days(date).time_since_epoch().count();
}

} // namespace

Month MonthOf(Day day) {
    const year_month_day date{sys_days(days(day))};
    // February 2024 becomes 2024 * 12 + 1 = 24289; FirstDayOf gets the year back by division and
    // the month from the remainder.
    return Month{static_cast<int>(date.year())} * 12 + static_cast<unsigned>(date.month()) - 1;
}

Day FirstDayOf(Month month) {
    return ToDay(Date(month / 12, month % 12 + 1, 1));
}

int64_t DaysIn(Month month) {
    return FirstDayOf(month + 1) - FirstDayOf(month);
}

int64_t DayOfMonth(Day day) {
    return day - FirstDayOf(MonthOf(day)) + 1;
}

std::optional<Day> ParseDay(std::string_view text) {
    // Exactly eight digits also keep the number within the range of stoi.
    if (text.size() != 8 || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const int digits = std::stoi(std::string(text));
    const auto date = Date(digits / 10000, digits / 100 % 100, digits % 100);
    // The calendar check refuses 20230229, but it accepts year 0, which needs its own test.
    return date.ok() && date.year() >= year(1) ? std::optional(ToDay(date)) : std::nullopt;
}

std::string MonthText(Month month) {
    return fmt::format("{:04}{:02}", month / 12, month % 12 + 1);
}

int64_t Zone::OffsetAt(int64_t time) const {
    // A request may name a time just outside the years that a DateTime holds.
    const int64_t within = std::clamp(time, EarliestTime, LatestTime);
    return Source->OffsetAt(DateTime::FromUnixSeconds(within)).Ticks / TimeSpan::TicksPerSecond;
}

Day Zone::DayOf(int64_t time) const {
    // Rounds down and not towards zero: one second before 1970 in UTC belongs to day -1.
    return floor<days>(seconds(time + OffsetAt(time))).count();
}

int64_t Zone::StartOf(Day day) const {
    const int64_t midnight = day * SecondsPerDay;
    // The first offset is read at midnight as if it were UTC, the second at the moment this gives,
    // since the offset may change between the two.
    const int64_t start = midnight - OffsetAt(midnight - OffsetAt(midnight));
    // Where summer time skips midnight, the day starts an hour later.
    return DayOf(start) < day ? start + SecondsPerHour : start;
}

} // namespace Tamberlis::Server
