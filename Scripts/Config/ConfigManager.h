#pragma once

#include <vector>

#include "Platform/Tasks/Task.h"
#include "Scripts/Config/ConfigSchema.h"

namespace Tamberlis::inline Config {

/// Loads the config tables at start-up.
class ConfigManager {
public:
    /// Loads all tables on worker threads and ends when the last has, with the failure of the first that failed.
    static Task<> Load();
    static void Clear();

    /// Every table, including the one that is never loaded.
    static std::vector<TableSchema> Schemas();
};

} // namespace Tamberlis::inline Config
