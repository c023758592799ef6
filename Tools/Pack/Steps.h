#pragma once

#include <span>
#include <string>

#include "Tools/Pack/Job.h"

namespace Tamberlis::Pack {

/// How one kind of source is packed: `Run` gets a job for each file below `Folder` with the `Extension`, or, with
/// the extension "/", for each folder in it.
struct Step {
    std::string Folder;
    std::string Extension;
    void (*Run)(Job& job);
};

/// Every kind of source in the content folder.
std::vector<Step> ContentSteps();

} // namespace Tamberlis::Pack
