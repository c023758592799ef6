/*
 * With a step and a folder as arguments the program carries out just that step; otherwise it runs
 * the whole measurement. MeasureAll starts the same program again through RunStep for what needs a
 * fresh process, and measures the scale itself. Its data lies in a scratch folder named by the
 * process id, which main deletes last.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "Platform/Base/Console.h"
#include "Platform/Desktop/Yardsticks.h"
#include "Tools/Bench/Account.h"
#include "Tools/Bench/Figures.h"
#include "Tools/Bench/Stopwatch.h"

namespace {

using namespace Tamberlis;
using namespace Tamberlis::Bench;
using Path = std::filesystem::path;

/// Start-up, first openings and peak memory only count in a fresh process, so the program runs itself for each step.
const std::map<std::string, void (*)(const Path&)> Steps{
    {"prepare", PrepareFullHome},
    {"first-screen", ShowFirstScreen},
    {"empty-window", [](const Path&) { Desktop::Yardsticks::ShowEmptyWindow(); }},
    {"openings", MeasureOpenings},
    {"frames", MeasureFrames},
};

void RunStep(const char* step, const Path& folder) {
    const char* arguments[] = {"kibo-bench", step, folder.c_str(), nullptr};
    pid_t child = 0;
    // posix_spawn returns an error number, and after a successful start waitpid overwrites status
    // with how the child ended, so non-zero means failure either way.
    int status = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(arguments), environ);
    if (status == 0) waitpid(child, &status, 0);
    if (status != 0) throw Failure(std::string("The step failed: ") + step);
}

double TimeOf(const char* step, const Path& folder) {
    return MedianOf(7, [&] { return Milliseconds([&] { RunStep(step, folder); }); });
}

void MeasureAll(const Path& scratch) {
    const Path home = scratch / "home";
    RunStep("prepare", home);
    RunStep("openings", home);
    RunStep("frames", home);
    // Each time is the median of seven whole processes; 600 ms against 300 ms for the empty window
    // prints 2.
    Print("start_ratio", TimeOf("first-screen", home) / TimeOf("empty-window", home));

    PrepareBooks(scratch / "month", 28);
    PrepareBooks(scratch / "decade", 3650);
    MeasureScale(scratch / "month", scratch / "decade");
}

} // namespace

int main(int argc, char** argv) {
    const Path scratch = std::filesystem::temp_directory_path() / ("kibo-bench-" + std::to_string(getpid()));
    int status = 0;
    try {
        if (argc == 3)
            Steps.at(argv[1])(argv[2]);
        else
            MeasureAll(scratch);
    } catch (const std::exception& error) {
        Console::Error(Console::Describe(error));
        status = 1;
    }
    // Reached after a failure too. A child has another process id, so it does not delete the
    // folder its parent still uses.
    std::filesystem::remove_all(scratch);
    return status;
}
