#pragma once

#include <cstdint>

#include "Platform/Tasks/Task.h"

namespace Tamberlis::Panels {

/// Puts the piece on the current cat in place of the one in its slot, or takes it off if the cat wears it. Before the
/// seventh day together most pieces are refused with a tip.
Task<> ChangeClothes(std::uint32_t pieceId, int stackIndex);

} // namespace Tamberlis::Panels
