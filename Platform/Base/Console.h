#pragma once

#include <exception>
#include <functional>
#include <string>

namespace Tamberlis {

enum class Severity { Info, Warning, Error };

/// The device's console; any thread may write to it. Unless redirected, warnings and errors go to standard error, and
/// so does the rest when KIBO_VERBOSE is set.
class Console {
public:
    using Sink = std::function<void(Severity, const std::string&)>;

    static void Write(Severity severity, const std::string& line);
    static void Log(const std::string& line) { Write(Severity::Info, line); }
    static void Warn(const std::string& line) { Write(Severity::Warning, line); }
    static void Error(const std::string& line) { Write(Severity::Error, line); }

    /// The failure's message, followed by those of its causes.
    static std::string Describe(const std::exception& error);
    /// Reports a failure that nobody is left to handle. A cancellation is passed over.
    static void Unobserved(std::exception_ptr failure);
    /// Calls the action and reports its failure, so that one faulty listener cannot end the frame.
    static void Guard(const std::function<void()>& action);

    /// Sends every line to the sink, one at a time, until it is replaced; an empty sink restores standard error.
    /// This outlasts the run, so that the lines of its ending are caught too.
    static void Redirect(Sink sink);
};

} // namespace Tamberlis
