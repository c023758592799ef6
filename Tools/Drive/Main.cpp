/*
 * Reads commands from standard input, one a line, and writes each answer to standard output until
 * the input ends or the app has an exit status. The console's error lines are gathered on the
 * side, where the commands can take them.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <mutex>

#include "Platform/Base/Console.h"
#include "Platform/Device/Application.h"
#include "Tools/Drive/Commands.h"

namespace {

using namespace Tamberlis;

/// Keeps the console's error lines until they are asked for, and copies them to standard error.
class ErrorLines {
public:
    ErrorLines() {
        Console::Redirect([this](Severity severity, const std::string& line) {
            if (severity != Severity::Error) return;
            const std::lock_guard lock(mutex);
            lines.push_back(line);
            std::cerr << "error: " << line << '\n';
        });
    }
    // The handler holds this object's address, so it must be gone before the object is.
    ~ErrorLines() { Console::Redirect(nullptr); }

    List<std::string> Take() {
        const std::lock_guard lock(mutex);
        return std::exchange(lines, {});
    }

private:
    std::mutex mutex;
    List<std::string> lines;
};

int Run(const Drive::Options& options) {
    // Declared first, so that it is destroyed last and still takes the errors of the driver's
    // shutdown.
    ErrorLines errors;
    Drive::Driver driver(options);
    Drive::Commands commands(driver, [&errors] { return errors.Take(); });
    for (std::string line; !Application::ExitStatus() && std::getline(std::cin, line);) {
        // std::endl flushes, so a program at the other end of a pipe gets this answer before it
        // has to send the next line.
        std::cout << commands.Answer(line) << std::endl;
    }
    return Application::ExitStatus().value_or(0);
}

} // namespace

int main(int argc, char** argv) {
    Drive::Options options;
    CLI::App app(
        "Runs Kibo without a window: a command a line on standard input, an answer a line on standard output.");
    app.add_option("--data", options.Data, "The data folder")->required();
    app.add_option("--now", options.Now, "The time at the start")->capture_default_str();
    app.add_option("--zone", options.Zone, "The device's time zone")->capture_default_str();
    app.add_option("--seed", options.Seed, "The seed of all chance")->capture_default_str();
    app.add_option("--server", options.Server, "The base URL of a server on the network");
    app.add_option("--trust", options.TrustedCertificates, "A file of certificates to trust for that server");
    // Returns from main by itself for --help or bad options.
    CLI11_PARSE(app, argc, argv);

    try {
        return Run(options);
    } catch (const std::exception& error) {
        Console::Error(error.what());
        return 1;
    }
}
