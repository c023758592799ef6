/*
 * Joins the bundles of all jobs into one graph and walks it from each bundle to gather what it
 * needs at any distance. The whole graph must be built before the first check, because a bundle
 * may need one from a later source.
 */
#include "Tools/Pack/Dependencies.h"

#include <fstream>
#include <set>

#include "Platform/Base/Text.h"

namespace Tamberlis::Pack {
namespace {

void Collect(const DependencyTable& direct, const std::string& bundle, std::set<std::string>& found) {
    for (const std::string& needed : direct.at(bundle)) {
        // A bundle already found is not entered again, which also ends cycles: with a → b → a, the
        // walk from a finds b, then a, and stops at b. A need without an entry is not entered
        // either, as at() would throw.
        if (found.insert(needed).second && direct.contains(needed)) Collect(direct, needed, found);
    }
}

/// The line of the source that names the bundle's resource, or else its first.
int LineNaming(const std::filesystem::path& source, const std::string& bundle) {
    const std::string resource = std::filesystem::path(bundle).replace_extension();
    std::ifstream file(source);
    int number = 1;
    for (std::string line; std::getline(file, line); ++number) {
        if (Text::Contains(Text::ToLower(line), resource)) return number;
    }
    return 1;
}

} // namespace

DependencyTable AllDependencies(const Ledger& ledger, const std::filesystem::path& content) {
    DependencyTable direct, all;
    for (const auto& [source, record] : ledger) direct.insert(record.Bundles.begin(), record.Bundles.end());
    for (const auto& [source, record] : ledger) {
        for (const auto& [bundle, needs] : record.Bundles) {
            for (const std::string& needed : needs) {
                if (direct.contains(needed)) continue;
                throw SourceError(content / source, LineNaming(content / source, needed), "no source gives " + needed);
            }
            std::set<std::string> found;
            Collect(direct, bundle, found);
            // The walk does not put its start into the set, so finding it there means a cycle.
            if (found.contains(bundle)) throw SourceError(content / source, 1, bundle + " needs itself");
            if (!found.empty()) all[bundle] = {found.begin(), found.end()};
        }
    }
    return all;
}

} // namespace Tamberlis::Pack
