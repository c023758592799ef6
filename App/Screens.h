#pragma once

namespace Tamberlis {

/// Makes every screen, fragment and component known to the layouts and the panel manager.
void RegisterScreens();

} // namespace Tamberlis
