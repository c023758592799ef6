#pragma once

#include <string>

#include "Platform/Base/Format.h"

namespace Tamberlis::Panels {

/// Such as "¥120" or "¥12.5".
inline std::string MoneyText(double yuan) {
    return "¥" + ToText(yuan);
}

/// A computed amount without the traces of binary arithmetic, and never a negative zero.
inline double RoundToCents(double yuan) {
    return Round(yuan, 2) + 0.0;
}

} // namespace Tamberlis::Panels
