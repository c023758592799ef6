#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/TimeSpan.h"

namespace Tamberlis {

class ITimeZone;

enum class DateTimeKind { Unspecified, Utc, Local };

/// A date and time of the years 1 to 9999, in ticks of 100 ns. Leaving that range throws ArgumentOutOfRange.
/// Comparing and subtracting look at the ticks alone, not at the kind.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// A UTC time.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime MaxValue();

    static int DaysInMonth(int year, int month);

    /// Reads a text of exactly this pattern (see ToString).
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
    /// Reads "2024/3/5", "2024-03-05" or "2024年3月5日", with or without a time after it.
    static std::optional<DateTime> TryParse(std::string_view text);

    std::int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::TicksPerDay + 1) % 7); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::TicksPerDay}; }
    /// Midnight at the start of the day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    /// The same ticks with another kind.
    DateTime WithKind(DateTimeKind newKind) const { return FromTicks(ticks, newKind); }
    /// An unspecified time is taken as UTC. Without a zone, that of the Clock applies.
    DateTime ToLocalTime() const;
    DateTime ToLocalTime(const ITimeZone& zone) const;
    /// An unspecified time is taken as local.
    DateTime ToUniversalTime() const;
    DateTime ToUniversalTime(const ITimeZone& zone) const;
    /// Whole seconds from 1970 to ToUniversalTime(), cut towards zero.
    std::int64_t ToUnixSeconds() const;

    /// By a pattern of yyyy, yy, MM, M, dd, d, ddd (周一), dddd (星期一), HH, H, hh, h, mm, m, ss, s and fff; other
    /// characters stand for themselves.
    std::string ToString(std::string_view pattern = "yyyy/M/d H:mm:ss") const;
    std::string ToShortDateString() const { return ToString("yyyy/M/d"); }

    friend bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
    friend DateTime operator+(DateTime time, TimeSpan span) { return FromTicks(time.ticks + span.Ticks, time.kind); }
    friend DateTime operator-(DateTime time, TimeSpan span) { return time + -span; }
    friend TimeSpan operator-(DateTime a, DateTime b) { return {a.ticks - b.ticks}; }

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

} // namespace Tamberlis
