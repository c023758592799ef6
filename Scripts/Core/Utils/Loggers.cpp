/*
 * Sends log entries to the console at once and to a file through a task queue. FileLogger::Print
 * queues the write and starts a delayed flush if none is waiting; the flush is queued in turn, so
 * it does not touch the stream from the timer.
 */
#include "Scripts/Core/Utils/Loggers.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <fstream>

#include "Platform/Base/Clock.h"
#include "Platform/Base/Console.h"
#include "Platform/Device/DataFolder.h"
#include "Platform/Tasks/FrameLoop.h"
#include "Scripts/Core/Tasks/TaskQueue.h"

namespace Tamberlis::inline Utils {
namespace {

constexpr double FlushDelaySeconds = 0.5;
// Indexed by the value of LogLevel, so the names must keep the order of that enum.
constexpr std::array LevelNames{"Error", "Assert", "Warning", "Log", "Exception"};

std::filesystem::path LogPath() {
    const DateTime now = Clock::Now();
    return DataFolder::Path() /
           fmt::format("orvel_{}-{}_{}-{}_{}.log", now.Month(), now.Day(), now.Hour(), now.Minute(), getpid());
}

} // namespace

void ErrorLogger::Print(const std::string& content, Handle<Tracked>, LogLevel type) {
    if (type == LogLevel::Error) Console::Error(content);
    if (type == LogLevel::Warning) Console::Warn(content);
}

// Assert and Exception match no test here or in the base, so they print nothing on the console.
void EditorLogger::Print(const std::string& content, Handle<Tracked> context, LogLevel type) {
    if (type == LogLevel::Log) Console::Log(content);
    ErrorLogger::Print(content, context, type);
}

/// Every queued job shares the writer, so it is flushed and closed after the last of them.
struct FileLogger::LogFile {
    Ref<std::ofstream> Writer = New<std::ofstream>();
    TaskQueue Queue;
    std::atomic<bool> ReadyToFlush = false;

    void Flush() {
        Queue.Enqueue([writer = Writer] { writer->flush(); });
    }
};

FileLogger::FileLogger() : file(New<LogFile>()) {
    if (!DataFolder::IsOpen()) return;
    const std::filesystem::path path = LogPath();
    Console::Log("log file: " + path.string());
    file->Writer->open(path);
}

void FileLogger::Print(const std::string& content, Handle<Tracked>, LogLevel type) {
    file->Queue.Enqueue([writer = file->Writer, content, type] {
        // A failed write leaves error bits that would make every later output do nothing, so each
        // entry starts with a clean state.
        writer->clear();
        *writer << '[' << LevelNames[static_cast<size_t>(type)] << ']' << content << '\n';
    });
    // The entry is queued before the flag is tested. If the flag is still set, the waiting flush
    // has yet to be queued and so comes after this entry.
    if (file->ReadyToFlush.exchange(true)) return;
    // Holds its own reference to the shared state, which therefore outlives the logger until the
    // timer has fired.
    const auto flush = [file = file] {
        // Cleared first, so that an entry printed just now starts a delay of its own.
        file->ReadyToFlush = false;
        file->Flush();
    };
    FrameLoop::Post([flush] { FrameLoop::AddTimer(FlushDelaySeconds, TimeKind::Real, {}, flush); });
}

void FileLogger::Flush() {
    file->Flush();
}

} // namespace Tamberlis::inline Utils
