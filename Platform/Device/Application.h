#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Tamberlis {

/// What the app may ask of the process that it runs in.
class Application {
public:
    static constexpr auto Version = "1.0.0";

    /// Asks for the end of the run; the first status given is the process's.
    static void Quit(int status = 0);
    /// Reports a failure that leaves nothing to show, and quits with a status that says so.
    static void Abort(const std::string& what);
    /// Nothing until Quit was called.
    static std::optional<int> ExitStatus();
    static void SetQuitHandler(std::function<void()> handler);

    /// Opens the address in the system's browser, if the run has one.
    static void OpenUrl(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener);
};

} // namespace Tamberlis
