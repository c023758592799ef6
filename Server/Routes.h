#pragma once

#include "Server/Call.h"

namespace Tamberlis::Server {

/// How a request is served.
struct Route {
    std::string_view Name;
    Reply (*Handler)(Call&);
    bool NeedsToken = true;
};

/// Every request that the server answers.
const std::vector<Route>& Routes();

} // namespace Tamberlis::Server
