#pragma once

#include <string>

#include "Platform/Base/Geometry.h"

namespace Tamberlis::Desktop {

/// The whole units that SVG elements cover, their outlines and a small margin included; empty when they draw nothing.
Rect SvgBounds(const std::string& markup);

} // namespace Tamberlis::Desktop
