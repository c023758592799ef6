#pragma once

namespace Tamberlis::Panels {

/// Remembers the day on which the store last handed this account the reward for a well-kept cat.
class AttributeReward {
public:
    static void MarkGiven();
    /// A damaged record counts as none.
    static bool WasGivenToday();
};

} // namespace Tamberlis::Panels
