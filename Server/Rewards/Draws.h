#pragma once

#include "Server/Call.h"

namespace Tamberlis::Server {

/// The tutorial's free draws "A1" and "A2", each granted once; with "b", only whether the tutorial is done.
Reply TutorialDraw(Call& call);
/// One draw ("a" 1) or ten ("a" 2), at a ticket each.
Reply LuckyDraw(Call& call);
/// The reward for a video watched to its end.
Reply RewardVideo(Call& call);

} // namespace Tamberlis::Server
