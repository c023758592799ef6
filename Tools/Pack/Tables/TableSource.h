#pragma once

#include "Scripts/Config/ConfigContent.h"
#include "Tools/Pack/Job.h"

namespace Tamberlis::Pack {

/// Reads a table's TOML source (see Content/Tables/README.md) and stops the packer at the line of any mistake.
ConfigContent ReadTableSource(Job& job, const TableSchema& schema);

} // namespace Tamberlis::Pack
