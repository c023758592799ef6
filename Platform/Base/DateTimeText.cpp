/*
 * Writes and reads date-times by patterns of repeated letters. Both directions cut the pattern
 * into runs with TakeRun: ToString turns each run into text, while TryParseExact uses each run to
 * take matching text off the front and then builds the date-time from the six fields collected.
 * TryParse tries a fixed set of such patterns.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "Platform/Base/DateTime.h"
#include "Platform/Base/Failure.h"
#include "Platform/Base/Text.h"

namespace Tamberlis {
namespace {

/// The pattern letters of the fields that can be read, in the order of DateTime's constructor.
constexpr std::string_view FieldLetters = "yMdHms";

/// Takes the leading run of equal characters off the pattern.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty; both callers loop on that condition. Runs are of bytes, so
    // the bytes of a character such as 年 are written or matched one after another.
    const auto run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    return run;
}

std::string WriteRun(const DateTime& time, std::string_view run) {
    constexpr std::array Weekdays{"日", "一", "二", "三", "四", "五", "六"};
    const auto padded = [&](std::int64_t value) { return fmt::format("{:0{}}", value, run.size()); };
    // The weekday names must come before the switch, where any run of d gives the day's number.
    if (run == "ddd") return std::string("周") + Weekdays[time.DayOfWeek()];
    if (run == "dddd") return std::string("星期") + Weekdays[time.DayOfWeek()];
    switch (run.front()) {
        case 'y': return padded(run.size() <= 2 ? time.Year() % 100 : time.Year());
        case 'M': return padded(time.Month());
        case 'd': return padded(time.Day());
        case 'H': return padded(time.Hour());
        // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
        case 'h': return padded((time.Hour() + 11) % 12 + 1);
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        // Cut, not rounded: 1239999 ticks into the second give "123" for fff.
        case 'f': return fmt::format("{:07}", time.Ticks() % TimeSpan::TicksPerSecond).substr(0, run.size());
        default: return std::string(run);
    }
}

/// Takes a field's digits off the text: as many as its pattern has letters, or one or two for a single letter.
std::optional<int> TakeField(std::string_view& text, std::size_t letters) {
    // The cap lets "yyyyMMdd" split "20240305" without separators, while "M" takes both "3" and
    // "12". With fewer digits than letters the field fails, so stoi is not given an empty text.
    const auto digits =
        std::min({text.find_first_not_of("0123456789"), text.size(), std::max<std::size_t>(letters, 2)});
    if (digits < letters) return std::nullopt;
    const int value = std::stoi(std::string(text.substr(0, digits)));
    text.remove_prefix(digits);
    return value;
}

std::optional<DateTime> FromFields(const std::array<int, 6>& fields) {
    try {
        // The constructor does the range checks, so 30 February ends as no value.
        return std::make_from_tuple<DateTime>(fields);
    } catch (const ArgumentOutOfRange&) {
        return std::nullopt;
    }
}

} // namespace

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) text += WriteRun(*this, TakeRun(pattern));
    return text;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    // What the pattern leaves out stays at midnight on 1 January of year 1.
    std::array fields{1, 1, 1, 0, 0, 0};
    while (!pattern.empty()) {
        const auto run = TakeRun(pattern);
        if (const auto field = FieldLetters.find(run.front()); field != std::string_view::npos) {
            const auto value = TakeField(text, run.size());
            if (!value) return std::nullopt;
            fields[field] = *value;
        } else {
            if (!text.starts_with(run)) return std::nullopt;
            text.remove_prefix(run.size());
        }
    }
    // Text left over is a failure. TryParse depends on this: "2024/3/5 7:30" fails with no time
    // pattern and with " H:m:s", then succeeds with " H:m".
    return text.empty() ? FromFields(fields) : std::nullopt;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const std::string trimmed = Text::Trim(text);
    for (const std::string date : {"yyyy/M/d", "yyyy-M-d", "yyyy.M.d", "yyyy年M月d日"}) {
        for (const char* time : {"", " H:m:s", " H:m", "TH:m:s"}) {
            if (const auto parsed = TryParseExact(trimmed, date + time)) return parsed;
        }
    }
    return std::nullopt;
}

} // namespace Tamberlis
