#pragma once

#include <cstdint>
#include <string>

#include "Scripts/Panels/LuckyPrompt/LuckyPromptDataSet.h"

namespace Tamberlis::Panels {

/// The card that says what an award is, and what a supply does for the current cat.
class AwardCard {
public:
    /// Does nothing for a text that is not the id of an item with a row.
    static void Show(LuckyPromptDataSet& view, const std::string& idText);
    static void Hide(LuckyPromptDataSet& view);
    /// Empty for an item without a row.
    static std::string NameOf(std::uint32_t id);
};

} // namespace Tamberlis::Panels
