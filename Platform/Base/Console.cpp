/*
 * Sends log lines to a sink if one is set, and otherwise to standard error. Guard and Unobserved
 * turn exceptions that have no other receiver into error lines, with nested causes written out by
 * Describe.
 */
#include "Platform/Base/Console.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "Platform/Base/Failure.h"
#include "Platform/Base/Object.h"

namespace Tamberlis {
namespace {

struct Output {
    // Recursive, because Write holds it while the sink runs, and a sink may itself write to the
    // console.
    std::recursive_mutex Mutex;
    Console::Sink Sink;
};

Output& TheOutput() {
    static Output output;
    return output;
}

void WriteToStandardError(Severity severity, const std::string& line) {
    // Read once per process. It affects standard error only; a sink gets lines of every severity.
    static const bool verbose = std::getenv("KIBO_VERBOSE") != nullptr;
    if (severity == Severity::Info && !verbose) return;
    const char* prefix = severity == Severity::Error ? "error: " : severity == Severity::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

} // namespace

void Console::Write(Severity severity, const std::string& line) {
    const std::lock_guard lock(TheOutput().Mutex);
    if (TheOutput().Sink)
        TheOutput().Sink(severity, line);
    else
        WriteToStandardError(severity, line);
}

// Follows nested exceptions to the innermost: "load failed" caused by "no file" gives "load failed
// <- no file".
std::string Console::Describe(const std::exception& error) {
    const std::string text = error.what();
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        return text + " <- " + Describe(cause);
    }
    return text;
}

// The pointer must hold an exception. Rethrowing it restores its type, so cancellation can be
// dropped silently while other failures are logged with their type name.
void Console::Unobserved(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const OperationCanceled&) {
    } catch (const std::exception& error) {
        Error("Unobserved " + TypeName(typeid(error)) + ": " + Describe(error));
    }
}

// A std::exception from the action is logged and the caller goes on; anything else thrown passes
// through.
void Console::Guard(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception&) {
        Unobserved(std::current_exception());
    }
}

// Waits for a write in progress on another thread. An empty sink brings standard error back.
void Console::Redirect(Sink sink) {
    const std::lock_guard lock(TheOutput().Mutex);
    TheOutput().Sink = std::move(sink);
}

} // namespace Tamberlis
