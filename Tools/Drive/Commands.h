#pragma once

#include <string>

#include "Tools/Drive/Driver.h"

namespace Tamberlis::Drive {

/// The commands of kibo-drive (README.md beside this file).
class Commands {
public:
    /// `takeErrors` gives the error lines since it was last called.
    Commands(Driver& driver, std::function<List<std::string>()> takeErrors)
        : driver(driver), takeErrors(std::move(takeErrors)) {}

    /// Carries out one line and answers with one line of JSON.
    std::string Answer(const std::string& line);

private:
    Driver& driver;
    std::function<List<std::string>()> takeErrors;
};

} // namespace Tamberlis::Drive
