#pragma once

#include <string>

#include "Scripts/Core/UIBind/UIDataSet.h"

namespace Tamberlis::Panels {

struct BookDataSet : UIDataSet {
    /// The title, and the paragraphs unlocked so far.
    Member<std::string> LittleTxt{this, "LittleTxt"};
    Member<std::string> InfoTxt{this, "InfoTxt"};

    // The line that tells when the story goes on.
    Member<bool> ActiveUnlock{this, "ActiveUnlock"};
    Member<std::string> UnlockTxt{this, "UnlockTxt"};
    /// Its place among its siblings: -1, the last.
    Member<int> StoryUnlock{this, "StoryUnlock"};
};

} // namespace Tamberlis::Panels
