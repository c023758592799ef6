#pragma once

#include "Scripts/Config/ConfigSchema.h"

namespace Tamberlis::inline Config {

/// A table as its file holds it, with the pool indexes resolved.
struct ConfigContent {
    std::vector<ConfigCell> Rows;
    ConfigCell Globals;

    /// Reads the table's app file on the calling thread. Any fault raises InvalidData with the file's name.
    static ConfigContent Read(const TableSchema& schema);
};

} // namespace Tamberlis::inline Config
