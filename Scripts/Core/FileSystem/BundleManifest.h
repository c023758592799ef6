#pragma once

#include <map>
#include <string>
#include <vector>

#include "Platform/Base/Bytes.h"

namespace Tamberlis::inline FileSystem {

/// Which bundles each bundle needs, directly or through others.
class BundleManifest {
public:
    /// Reads a table of names, then each bundle's dependencies as indexes into it.
    static BundleManifest Parse(ByteView bytes);

    /// Empty for a bundle that has no entry.
    std::vector<std::string> GetAllDependencies(const std::string& path) const;

private:
    std::map<std::string, std::vector<std::string>> dependencies;
};

} // namespace Tamberlis::inline FileSystem
