#pragma once

#include <cstdint>

namespace Tamberlis::Panels {

/// The user's changes to the current room, and the one that waits for their confirmation.
class Furnishing {
public:
    /// Places the part or takes it out. One that would replace another, or belongs to another room, is asked about.
    void TryChangeDecoration(std::uint32_t id);
    /// Makes the change that was last decided on.
    void SceneAssemblyChange();

private:
    /// The part to take out and the one to place; 0 for none.
    std::uint32_t lowSceneAssemblyID = 0;
    std::uint32_t newSceneAssemblyID = 0;
};

} // namespace Tamberlis::Panels
