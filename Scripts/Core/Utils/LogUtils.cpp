/*
 * Builds one text from a message and its call site and hands it to the loggers in list order.
 * Error, Warn and Debug differ only in the level they pass to Print. The list is kept through
 * RunState and starts with a console logger and a file logger; RegisterLogger appends to it.
 */
#include "Scripts/Core/Utils/LogUtils.h"

#include <fmt/format.h>

#include "Platform/Base/List.h"
#include "Platform/Base/RunState.h"

namespace Tamberlis::inline Utils {
namespace {

struct LogState {
    List<Ref<ILogger>> Loggers{New<EditorLogger>(), New<FileLogger>()};
};

std::string Compose(const LogMessage& message, const CallSite& caller) {
    std::string text = caller.Member.empty() ? "" : fmt::format("[{}]", caller.Member);
    if (message.Text) text += (text.empty() ? "" : " ") + *message.Text;
    text += '\n';
    if (!caller.File.empty()) text += fmt::format("{}:{}", caller.File, caller.Line);
    return text;
}

void Print(LogLevel level, const LogMessage& message, const Handle<Tracked>& context, const CallSite& caller) {
    const std::string text = Compose(message, caller);
    for (const Ref<ILogger>& logger : RunState<LogState>().Loggers) logger->Print(text, context, level);
}

} // namespace

void LogUtils::Error(const LogMessage& message, Handle<Tracked> context, CallSite caller) {
    Print(LogLevel::Error, message, context, caller);
}

void LogUtils::Warn(const LogMessage& message, Handle<Tracked> context, CallSite caller) {
    Print(LogLevel::Warning, message, context, caller);
}

void LogUtils::Debug(const LogMessage& message, Handle<Tracked> context, CallSite caller) {
    Print(LogLevel::Log, message, context, caller);
}

void LogUtils::RegisterLogger(Ref<ILogger> logger) {
    RunState<LogState>().Loggers.push_back(std::move(logger));
}

int LogUtils::LoggerCount() {
    return RunState<LogState>().Loggers.Count();
}

} // namespace Tamberlis::inline Utils
