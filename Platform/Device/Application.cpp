/*
 * Holds the run's exit status and the handlers by which the host learns of a request to quit or to
 * open an address.
 */
#include "Platform/Device/Application.h"

#include "Platform/Base/Console.h"
#include "Platform/Base/RunState.h"

namespace Tamberlis {
namespace {

struct Host {
    std::optional<int> ExitStatus;
    std::function<void()> OnQuit;
    std::function<void(const std::string&)> OpenUrl;
};

} // namespace

void Application::Quit(int status) {
    auto& host = RunState<Host>();
    // The first status stands. It is stored before the handler runs, so a handler that calls Quit
    // again returns here and does not recurse.
    if (host.ExitStatus) return;
    host.ExitStatus = status;
    if (host.OnQuit) host.OnQuit();
}

void Application::Abort(const std::string& what) {
    Console::Error(what);
    Quit(1);
}

std::optional<int> Application::ExitStatus() {
    return RunState<Host>().ExitStatus;
}

void Application::SetQuitHandler(std::function<void()> handler) {
    RunState<Host>().OnQuit = std::move(handler);
}

void Application::OpenUrl(const std::string& url) {
    // Without an opener the request is dropped silently.
    if (const auto& open = RunState<Host>().OpenUrl) open(url);
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    RunState<Host>().OpenUrl = std::move(opener);
}

} // namespace Tamberlis
