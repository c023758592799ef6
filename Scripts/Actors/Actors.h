#pragma once

namespace Tamberlis {

/// Lets layouts name the animated characters.
void RegisterActors();

} // namespace Tamberlis
