#pragma once

#include "Server/Call.h"

namespace Tamberlis::Server {

/// Sets the assets password from its digest "a"; with "b" instead, only says whether there is one.
Reply SetPassword(Call& call);
Reply CheckPassword(Call& call);

} // namespace Tamberlis::Server
