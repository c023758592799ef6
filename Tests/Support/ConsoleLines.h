#pragma once

#include <string>
#include <vector>

namespace Tamberlis {

/// The error lines written to the console since this was last asked. A test fails if it ends with any unasked.
std::vector<std::string> TakeErrors();
/// Every line of any severity that the running test has written.
std::vector<std::string> ConsoleLines();

} // namespace Tamberlis
