#pragma once

#include <string>

#include "Scripts/Core/UI/BasePanel.h"

namespace Tamberlis {

/// Binds a fresh copy of a layout, with one item in each list, and says where the layout and its screen's code
/// disagree.
List<std::string> CheckLayout(BasePanel& panel);

} // namespace Tamberlis
