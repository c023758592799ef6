#pragma once

namespace Tamberlis {

/// Lets layouts name the platform's components.
void RegisterWidgets();

} // namespace Tamberlis
