#pragma once

namespace Tamberlis::inline UIBind {

/// Lets layouts name the containers and the bind, event and reference nodes.
void RegisterBindKinds();

} // namespace Tamberlis::inline UIBind
