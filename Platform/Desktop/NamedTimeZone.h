#pragma once

#include <string>

#include "Platform/Base/Clock.h"

namespace Tamberlis::Desktop {

/// The zone of the system's database with a name such as "Asia/Shanghai"; throws ArgumentError for an unknown one.
Ref<ITimeZone> NamedTimeZone(const std::string& name);

} // namespace Tamberlis::Desktop
