#pragma once

namespace Tamberlis::inline Logic {

/// Puts local stand-ins in the place of the phone's Android layer, advertising SDK and notification service.
void UseStandIns();

} // namespace Tamberlis::inline Logic
