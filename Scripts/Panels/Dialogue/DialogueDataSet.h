#pragma once

#include <string>

#include "Scripts/Actors/BoySpine.h"
#include "Scripts/Core/UIBind/UIDataSet.h"

namespace Tamberlis::Panels {

struct DialogueDataSet : UIDataSet {
    Member<bool> ActiveBoySpine{this, "ActiveBoySpine"};
    Reference<BoySpine> NPCSpine{this, "NPCSpine"};

    // The text stands in the speech box, or in the bubble that has no figure.
    Member<bool> ActiveSpeak{this, "ActiveSpeak"};
    Member<bool> ActiveSpeakBubble{this, "ActiveSpeakBubble"};
    Member<std::string> TextDialogue{this, "TextDialogue"};
    /// The shopkeeper speaks, and not the user.
    Member<bool> ActiveBoyIcon{this, "ActiveBoyIcon"};
};

} // namespace Tamberlis::Panels
