#pragma once

#include "Server/Store/Database.h"

namespace Tamberlis::Server {

/// Opens the server's database in `folder`, making both when they are missing. A file that is damaged, foreign or
/// of a later version fails with a `DatabaseError` that names it, and is not written to.
Database OpenDatabase(const std::filesystem::path& folder);

} // namespace Tamberlis::Server
