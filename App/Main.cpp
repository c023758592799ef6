/*
 * Runs the app as a desktop program: the command line fills the options, Run joins window, sound
 * and browser to the app, and the window's loop lasts until it is closed. A failure on the way
 * unwinds through Run first, then ends as one printed message and exit status 1.
 */
#include <CLI/CLI.hpp>

#include "App/Launch.h"
#include "Platform/Base/Console.h"
#include "Platform/Desktop/Browser.h"
#include "Platform/Desktop/OpenAlOutput.h"
#include "Platform/Desktop/Window.h"
#include "Platform/Device/Application.h"
#include "Platform/Device/DataFolder.h"

namespace {

using namespace Tamberlis;

int Run(const LaunchOptions& options) {
    Desktop::Window window("Kibo");
    // The handler holds a reference to the local window, so it must not be called after Run has
    // returned.
    Application::SetQuitHandler([&window] { window.Close(); });
    Application::SetUrlOpener(Desktop::OpenInBrowser);
    AudioOutput::Use(Desktop::OpenAlOutput::Open());

    // Made after the window and the platform hooks, so the first scene finds them in place, and
    // destroyed before the window.
    const Launch launch(options);
    window.Run();
    return Application::ExitStatus().value_or(0);
}

} // namespace

int main(int argc, char** argv) {
    LaunchOptions options{.DataFolder = DataFolder::DefaultPath()};
    CLI::App app("Kibo: bookkeeping with a cat for company.");
    app.add_option("--data", options.DataFolder, "The folder that keeps the books")->capture_default_str();
    // Returns from main by itself when the arguments are wrong or only help was asked for.
    CLI11_PARSE(app, argc, argv);

    try {
        return Run(options);
    } catch (const std::exception& error) {
        Console::Error(error.what());
        return 1;
    }
}
