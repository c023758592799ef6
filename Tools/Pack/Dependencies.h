#pragma once

#include "Tools/Pack/Ledger.h"

namespace Tamberlis::Pack {

/// For each bundle that needs others, all that it needs, directly or through them. A need that no source meets, or
/// a bundle that needs itself, raises a SourceError.
DependencyTable AllDependencies(const Ledger& ledger, const std::filesystem::path& content);

} // namespace Tamberlis::Pack
