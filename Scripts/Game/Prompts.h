#pragma once

#include <functional>
#include <string>

#include "Platform/Base/List.h"
#include "Platform/Base/Object.h"
#include "Platform/Tasks/Task.h"
#include "Scripts/Game/PromptType.h"

namespace Tamberlis::inline Logic {

/// The two popups that any part of the game may open.
class Prompts {
public:
    using Opener = std::function<void(int panelId, const Object& param)>;

    /// The message box, with that row of the tips table.
    static void ShowTip(int tipId);
    /// The same with the texts for the row's {1}, {2} and so on.
    static void ShowTip(int tipId, const List<std::string>& arguments);
    /// The same as a question: confirming it sends the app event.
    static Task<> Confirm(int tipId, int eventId, List<std::string> arguments = {});
    static void ShowReward(PromptType type);

    /// Takes the place of the panel manager, for running the services without screens.
    static void Redirect(Opener opener);
};

} // namespace Tamberlis::inline Logic
