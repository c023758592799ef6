#pragma once

#include <functional>

#include "Platform/Base/Object.h"
#include "Scripts/Game/PromptType.h"

namespace Tamberlis::inline Logic {

/// The two popups that the game's services open.
class Prompts {
public:
    using Opener = std::function<void(int panelId, const Object& param)>;

    /// The message box, with that row of the tips table.
    static void ShowTip(int tipId);
    static void ShowReward(PromptType type);

    /// Takes the place of the panel manager, for running the services without screens.
    static void Redirect(Opener opener);
};

} // namespace Tamberlis::inline Logic
