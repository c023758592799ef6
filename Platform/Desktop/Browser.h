#pragma once

#include <string>

namespace Tamberlis::Desktop {

/// Opens the address in the user's browser.
void OpenInBrowser(const std::string& url);

} // namespace Tamberlis::Desktop
