#pragma once

namespace Tamberlis::Desktop {

/// Starts Qt, once for the process. The first call decides whether it connects to the display.
void StartQt(bool withDisplay = false);

} // namespace Tamberlis::Desktop
