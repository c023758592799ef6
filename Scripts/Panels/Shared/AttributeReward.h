#pragma once

#include <string>

namespace Tamberlis::Panels {

/// The visitor's reward for a well-kept cat. The server grants it with the use of an item; the store shows it later.
class AttributeReward {
public:
    /// The award "item id,amount" takes the place of one that waits; an empty text changes nothing.
    static void Keep(const std::string& award);
    /// Shows the award that waits, if it is well formed, and forgets it.
    static void HandOut();

    static void MarkGiven();
    /// A damaged record counts as none.
    static bool WasGivenToday();
};

} // namespace Tamberlis::Panels
