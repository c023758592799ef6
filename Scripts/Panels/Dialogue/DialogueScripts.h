#pragma once

#include <cstdint>
#include <string>

#include "Scripts/Config/DialogueConfig.h"

namespace Tamberlis::Panels {

/// Picks the dialogue that each mode of the popup plays.
class DialogueScripts {
public:
    /// The row that heads it, by the fields of the mode; none for a mode that has no dialogues of its own.
    /// "Custom" without a number from 0 to 7 throws.
    const DialogueConfig* OpeningRow(const List<std::string>& mode);

private:
    /// Three different tips after each start of the app, and from then on a goodbye.
    std::uint32_t PlayTip();
    /// Every chat once, in random order and across starts, before any comes again.
    static std::uint32_t PlayDialog();

    /// The tips drawn so far.
    List<std::uint32_t> BeenUsed;
};

} // namespace Tamberlis::Panels
