#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "Tools/Pack/Job.h"

namespace Tamberlis::Pack {

/// The record of each job, by source.
using Ledger = std::map<std::string, JobRecord>;

/// Empty when the file is missing, damaged or written by another `edition` of the packer.
Ledger ReadLedger(const std::filesystem::path& file, uint64_t edition);

void WriteLedger(const std::filesystem::path& file, uint64_t edition, const Ledger& ledger);

} // namespace Tamberlis::Pack
