#include "Tools/Pack/Dependencies.h"

#include <algorithm>
#include <set>

namespace Tamberlis::Pack {
namespace {

void Collect(const DependencyTable& direct, const std::string& bundle, std::set<std::string>& found) {
    for (const std::string& needed : direct.at(bundle)) {
        if (found.insert(needed).second && direct.contains(needed)) Collect(direct, needed, found);
    }
}

} // namespace

DependencyTable AllDependencies(const Ledger& ledger, const std::filesystem::path& content) {
    DependencyTable direct, all;
    for (const auto& [source, record] : ledger) direct.insert(record.Bundles.begin(), record.Bundles.end());
    for (const auto& [source, record] : ledger) {
        for (const auto& [bundle, needs] : record.Bundles) {
            for (const std::string& needed : needs) {
                if (!direct.contains(needed)) throw SourceError(content / source, 1, "no source gives " + needed);
            }
            std::set<std::string> found;
            Collect(direct, bundle, found);
            if (found.contains(bundle)) throw SourceError(content / source, 1, bundle + " needs itself");
            if (!found.empty()) all[bundle] = {found.begin(), found.end()};
        }
    }
    return all;
}

} // namespace Tamberlis::Pack
