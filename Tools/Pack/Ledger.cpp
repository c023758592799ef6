/*
 * Keeps the job records between runs as JSON, together with the edition they belong to.
 */
#include "Tools/Pack/Ledger.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Tamberlis::Pack {

// The field names become the JSON keys, so after a renaming an older ledger reads as empty.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Input, Path, IsListing, Extension, Fingerprint)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(JobRecord, Inputs, Outputs, Bundles)

Ledger ReadLedger(const std::filesystem::path& file, uint64_t edition) {
    try {
        auto stored = nlohmann::json::parse(std::ifstream(file));
        return stored.at("Edition") == edition ? stored.at("Jobs").get<Ledger>() : Ledger();
    } catch (const nlohmann::json::exception&) {
        // A missing file ends here too, since parsing an empty stream throws.
        return {};
    }
}

void WriteLedger(const std::filesystem::path& file, uint64_t edition, const Ledger& ledger) {
    WriteOutput(file, AsBytes(nlohmann::json{{"Edition", edition}, {"Jobs", ledger}}.dump(1)));
}

} // namespace Tamberlis::Pack
