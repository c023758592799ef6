#pragma once

#include "Server/Call.h"

namespace Tamberlis::Server {

/// Gives the supply at a position of the inventory to the cat "CatEat", or puts the clothing there on it. Without a
/// cat the clothing is taken off.
Reply UseItem(Call& call);

} // namespace Tamberlis::Server
