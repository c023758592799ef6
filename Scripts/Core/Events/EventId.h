#pragma once

#include <cstdint>

namespace Tamberlis::inline Events {

/// The framework's own events; neither has a parameter.
enum class EventId : int32_t {
    /// The app went to the background.
    ApplicationPause = 1,
    /// The app regained the focus.
    ApplicationFocus = 2,
};

} // namespace Tamberlis::inline Events
