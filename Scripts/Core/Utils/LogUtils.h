#pragma once

#include <optional>
#include <ranges>
#include <string>

#include "Platform/Base/Object.h"
#include "Scripts/Core/Utils/Loggers.h"

namespace Tamberlis::inline Utils {

/// Where a log call stands; the compiler fills it in.
struct CallSite {
    CallSite(std::string_view member = __builtin_FUNCTION(), std::string_view file = __builtin_FILE(),
             int line = __builtin_LINE())
        : Member(member), File(file), Line(line) {}

    std::string_view Member;
    std::string_view File;
    int Line;
};

/// Any value, or a list of values, as the log shows it.
struct LogMessage {
    template <class T>
    LogMessage(const T& value) {
        if constexpr (std::ranges::range<T> && !std::is_convertible_v<T, std::string_view>) {
            Text = "[ ";
            for (const Object& item : value) *Text += item.HasValue() ? item.ToString() + " " : "";
            *Text += "]";
        } else if (const Object object(value); object.HasValue()) {
            Text = object.ToString();
        }
    }

    std::optional<std::string> Text;
};

/// Logs "[caller] message" and the caller's file and line, on the console and in this run's log file.
class LogUtils {
public:
    static void Error(const LogMessage& message, Handle<Tracked> context = {}, CallSite caller = {});
    static void Warn(const LogMessage& message, Handle<Tracked> context = {}, CallSite caller = {});
    static void Debug(const LogMessage& message, Handle<Tracked> context = {}, CallSite caller = {});

    static void RegisterLogger(Ref<ILogger> logger);
    static int LoggerCount();
};

} // namespace Tamberlis::inline Utils
