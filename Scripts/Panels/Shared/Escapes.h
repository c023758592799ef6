#pragma once

#include <string>
#include <string_view>

namespace Tamberlis::Panels {

/// Turns backslash escapes, as regular expressions write them, into the characters that they stand for. One that
/// stands for nothing is left as it is written.
std::string Unescape(std::string_view text);

} // namespace Tamberlis::Panels
