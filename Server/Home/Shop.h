#pragma once

#include "Server/Call.h"

namespace Tamberlis::Server {

/// The offers, and what may still be bought of each supply today.
Reply PullShop(Call& call);
/// Answers with what was bought: an amount of a currency, a cat or a stack.
Reply Buy(Call& call);

/// The sets whose gift has been claimed.
Reply PullClaimedSets(Call& call);
Reply ClaimSetGift(Call& call);

} // namespace Tamberlis::Server
