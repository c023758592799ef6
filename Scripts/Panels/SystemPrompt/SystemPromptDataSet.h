#pragma once

#include <string>

#include "Platform/Widgets/TextField.h"
#include "Scripts/Core/UIBind/UIDataSet.h"

namespace Tamberlis::Panels {

struct SystemPromptDataSet : UIDataSet {
    // A notice.
    Member<bool> ActiveSystemTip{this, "ActiveSystemTip"};
    Member<std::string> TextSystemTip{this, "TextSystemTip"};

    // A question, or a long explanation.
    Member<bool> ActivePrompt{this, "ActivePrompt"};
    Member<bool> ActiveBigPrompt{this, "ActiveBigPrompt"};
    Member<std::string> TextPromptContent{this, "TextPromptContent"};

    // The entry of a dream's starting money.
    Member<bool> ActiveDream{this, "ActiveDream"};
    Reference<TextField> InputDeposit{this, "InputDeposit"};
    Reference<TextField> InputDebt{this, "InputDebt"};
};

} // namespace Tamberlis::Panels
