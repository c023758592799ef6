#pragma once

#include <string>

#include "Platform/Tasks/Task.h"

namespace Tamberlis::inline Logic {

/// Shows a line over all screens for a few seconds, in place of the last one. It takes no touches.
Task<> ShowToast(std::string text);

} // namespace Tamberlis::inline Logic
