#pragma once

#include <filesystem>
#include <vector>

#include "Tools/Pack/Ledger.h"
#include "Tools/Pack/Steps.h"

namespace Tamberlis::Pack {

/// Turns a content folder into the app's files. The output folder is the packer's alone: what no source gives is
/// removed from it. A ledger beside it, "<output>.ledger", remembers what is up to date.
class Packer {
public:
    /// Work done by another `edition` of the packer is done again.
    Packer(std::filesystem::path content, std::filesystem::path output, uint64_t edition);

    /// Returns how many sources had to be packed; a mistake in one raises a SourceError.
    int Run(const std::vector<Step>& steps);

private:
    bool IsUpToDate(const JobRecord& record) const;
    JobRecord RunJob(const Step& step, const std::string& source) const;
    void RemoveStaleFiles(const Ledger& ledger) const;
    std::filesystem::path LedgerFile() const { return output.string() + ".ledger"; }

    std::filesystem::path content;
    std::filesystem::path output;
    uint64_t edition;
};

} // namespace Tamberlis::Pack
