/*
 * Converts date-times between ticks counted from the start of year 1, calendar fields and Unix
 * seconds, leaving the calendar itself to std::chrono. The field constructor checks its own parts,
 * while arithmetic on times relies on the range check in FromTicks. Changes of zone go through
 * Shifted instead, which clamps to that range rather than throwing.
 */
#include "Platform/Base/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Platform/Base/Clock.h"
#include "Platform/Base/Failure.h"

namespace Tamberlis {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t DaysTo1970 = 719'162;
constexpr std::int64_t DaysTo10000 = 3'652'059;
constexpr std::int64_t TicksTo1970 = DaysTo1970 * TimeSpan::TicksPerDay;
constexpr std::int64_t MaxTicks = DaysTo10000 * TimeSpan::TicksPerDay - 1;

void CheckRange(int value, int first, int last, const char* name) {
    if (value < first || value > last) throw ArgumentOutOfRange(name);
}

// Cutting towards zero is enough here, as ticks are never negative. Tick 0 becomes day -719162
// from 1970, which is 1 January of year 1.
chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - DaysTo1970));
}

/// A change of zone never fails: the zero date-time, which stands for "none", has to survive it.
DateTime Shifted(DateTime time, TimeSpan offset, DateTimeKind kind) {
    return DateTime::FromTicks(std::clamp<std::int64_t>(time.Ticks() + offset.Ticks, 0, MaxTicks), kind);
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // The negated comparison refuses not-a-number too, and the bound keeps the ticks below within
    // 64 bits.
    if (!(std::abs(seconds) <= DaysTo10000 * 86400.0)) throw ArgumentOutOfRange("seconds");
    // Whole seconds are scaled as integers and only the fraction is rounded, so long spans stay
    // exact. Both parts carry the sign: -1.5 splits into -1 and -0.5.
    double whole = 0;
    const double fraction = std::modf(seconds, &whole);
    return {static_cast<std::int64_t>(whole) * TicksPerSecond + std::llround(fraction * TicksPerSecond)};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind(kind) {
    // DaysInMonth checks year and month first, so month 13 is reported as "month", not as "day".
    CheckRange(day, 1, DaysInMonth(year, month), "day");
    CheckRange(hour, 0, 23, "hour");
    CheckRange(minute, 0, 59, "minute");
    CheckRange(second, 0, 59, "second");
    const auto days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
    ticks =
        TicksTo1970 + days * TimeSpan::TicksPerDay + (hour * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > MaxTicks) throw ArgumentOutOfRange("ticks");
    DateTime time;
    time.ticks = ticks;
    time.kind = kind;
    return time;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return FromTicks(TicksTo1970, DateTimeKind::Utc).AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::MaxValue() {
    return FromTicks(MaxTicks);
}

int DateTime::DaysInMonth(int year, int month) {
    CheckRange(year, 1, 9999, "year");
    CheckRange(month, 1, 12, "month");
    return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return int(CalendarDate(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(unsigned(CalendarDate(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(unsigned(CalendarDate(ticks).day()));
}

DateTime DateTime::AddMonths(int months) const {
    CheckRange(months, -120'000, 120'000, "months");
    // Counts months from year 0 with January as 0. For 31 January 2024 plus one month, 2024 * 12 +
    // 0 + 1 = 24289 gives year 2024, month 2 and day min(31, 29) = 29. A year out of range is
    // refused by DaysInMonth.
    const int total = Year() * 12 + Month() - 1 + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, kind) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
    return ToLocalTime(*Clock::Zone());
}

DateTime DateTime::ToLocalTime(const ITimeZone& zone) const {
    if (kind == DateTimeKind::Local) return *this;
    return Shifted(*this, zone.OffsetAt(WithKind(DateTimeKind::Utc)), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    return ToUniversalTime(*Clock::Zone());
}

DateTime DateTime::ToUniversalTime(const ITimeZone& zone) const {
    if (kind == DateTimeKind::Utc) return *this;
    // The offset depends on the instant that is sought, so a first guess finds the side of a change of clocks.
    const DateTime guess = Shifted(*this, -zone.OffsetAt(WithKind(DateTimeKind::Utc)), DateTimeKind::Utc);
    // Say the offset goes from +1 to +2 hours at 01:00 UTC. Local 01:30, read as UTC, gives +2 and
    // the guess 23:30; there the offset is +1, so the result is 00:30.
    return Shifted(*this, -zone.OffsetAt(guess), DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixSeconds() const {
    const DateTime utc = kind == DateTimeKind::Utc ? *this : ToUniversalTime();
    return (utc.ticks - TicksTo1970) / TimeSpan::TicksPerSecond;
}

} // namespace Tamberlis
