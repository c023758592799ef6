#pragma once

#include <filesystem>
#include <functional>

#include "Server/Calendar.h"

namespace Tamberlis::Server {

/// What a server is started with.
struct Options {
    /// The folder of the database.
    std::filesystem::path Folder;
    Zone LocalZone;
    /// 64 random bits a call, for tokens, wishes and draws.
    std::function<uint64_t()> RandomBits;
    /// Whether the debug console may grant items.
    bool DebugGrant = false;
};

} // namespace Tamberlis::Server
