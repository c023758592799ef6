#pragma once

#include <functional>

/// The least that the device could do, for the benchmark to hold the app against.
namespace Tamberlis::Desktop::Yardsticks {

/// A function that draws one translucent picture over a whole screen.
std::function<void()> FullScreenBlit();
/// Opens a window, off screen, and returns once it shows a line of Chinese text.
void ShowEmptyWindow();

} // namespace Tamberlis::Desktop::Yardsticks
