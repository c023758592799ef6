#pragma once

#include <map>
#include <string>
#include <vector>

#include "Platform/Base/Bytes.h"

namespace Tamberlis::Pack {

/// For each bundle path, the bundle paths that it needs.
using DependencyTable = std::map<std::string, std::vector<std::string>>;

/// What ConfigLoader opens.
Bytes EncodeConfigContainer(ByteView table);

/// What BundleManifest parses.
Bytes EncodeManifest(const DependencyTable& dependencies);

} // namespace Tamberlis::Pack
