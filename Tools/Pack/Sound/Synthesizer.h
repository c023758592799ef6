#pragma once

#include <cstdint>
#include <vector>

#include "Tools/Pack/Sound/Score.h"

namespace Tamberlis::Pack {

/// Plays a score into mono samples at SampleRate. The same score always gives the same samples.
std::vector<int16_t> Synthesize(const Score& score);

} // namespace Tamberlis::Pack
