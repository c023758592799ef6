#pragma once

#include <string>

#include "Platform/Base/List.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis::inline Logic {

/// The lines of a text resource, however they end, without the empty ones; none when the resource is missing.
Task<List<std::string>> LoadTextLines(std::string path);

} // namespace Tamberlis::inline Logic
