#pragma once

#include "Scripts/Config/ConfigContent.h"
#include "Tools/Pack/Job.h"

namespace Tamberlis::Pack {

/// A table's pools, rows and globals in the layout that the loader reads. Equal values share one pool entry.
Bytes EncodeTable(const TableSchema& schema, const ConfigContent& content);

/// Compiles a source such as Tables/Tips.toml into its config file.
void PackTable(Job& job);

} // namespace Tamberlis::Pack
