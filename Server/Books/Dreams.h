#pragma once

#include "Server/Call.h"

namespace Tamberlis::Server {

/// Whether the user's own entries of yesterday went beyond the allowance of a running dream.
bool OverspentYesterday(const Call& call);

/// The dreams that have not been concluded yet, by slot.
Reply PullDreams(Call& call);
Reply PullDreamReports(Call& call);
/// Starts, changes or abandons the dream of a slot. An ended dream in that slot is concluded first.
Reply SetDream(Call& call);
/// Turns an ended dream into its report and frees the slot.
Reply ConcludeDream(Call& call);

} // namespace Tamberlis::Server
