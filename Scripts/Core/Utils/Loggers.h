#pragma once

#include <string>

#include "Platform/Base/Handle.h"
#include "Platform/Base/Ref.h"

namespace Tamberlis::inline Utils {

enum class LogLevel { Error, Assert, Warning, Log, Exception };

/// Where log entries go. `context` is the scene object that an entry is about, if any.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Print(const std::string& content, Handle<Tracked> context, LogLevel type) = 0;
};

/// Prints errors and warnings on the console.
class ErrorLogger : public ILogger {
public:
    void Print(const std::string& content, Handle<Tracked> context, LogLevel type) override;
};

/// Prints errors, warnings and plain entries on the console.
class EditorLogger final : public ErrorLogger {
public:
    void Print(const std::string& content, Handle<Tracked> context, LogLevel type) override;
};

/// Writes this run's log file in the data folder, in the background; any thread may use it. Entries reach the disk
/// half a second after the first of a burst, and at the end of the run.
class FileLogger final : public ILogger {
public:
    FileLogger();

    void Print(const std::string& content, Handle<Tracked> context, LogLevel type) override;
    void Flush();

private:
    struct LogFile;
    Ref<LogFile> file;
};

} // namespace Tamberlis::inline Utils
