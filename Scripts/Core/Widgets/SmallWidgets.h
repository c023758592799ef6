#pragma once

namespace Tamberlis::inline UI {

/// Lets layouts name the components of this folder.
void RegisterSmallWidgets();

} // namespace Tamberlis::inline UI
