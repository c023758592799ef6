/*
 * Runs the packer from the command line, either on a whole content folder or, as an audition, on a
 * single score. An exception from either becomes a message on stderr and exit status 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "Platform/Device/Files.h"
#include "Tools/Pack/Packer.h"
#include "Tools/Pack/Sound/SoundSteps.h"

namespace {

using namespace Tamberlis;

/// Changes whenever the program is built anew, since a step may then write something else.
uint64_t Edition() {
    // On Linux this link leads to the running executable, whose time of writing is used.
    return static_cast<uint64_t>(std::filesystem::last_write_time("/proc/self/exe").time_since_epoch().count());
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Turns the content folder into the files that Kibo reads.");
    std::string from, to;
    bool audition = false;
    // Not limited to folders, because an audition takes a file.
    app.add_option("from", from, "The content folder")->required()->check(CLI::ExistingPath);
    app.add_option("to", to, "The folder of the app's files")->required();
    app.add_flag("--audition", audition, "Turn one score into a WAV file instead");
    // The macro returns from main itself after --help or a wrong argument.
    CLI11_PARSE(app, argc, argv);
    try {
        if (audition) {
            Pack::WriteOutput(to, Pack::RenderScore(AsText(ReadFile(from)), from));
        } else {
            Pack::Packer(from, to, Edition()).Run(Pack::ContentSteps());
        }
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
