#pragma once

#include <string>

#include "Scripts/Core/UIBind/UIDataSet.h"

namespace Tamberlis::Panels {

/// What the piece DreamCard shows of the current dream: the base of a screen's view model.
struct DreamCardDataSet : UIDataSet {
    Member<std::string> TextFirstDreamTitle{this, "TextFirstDreamTitle"};
    Member<std::string> TextTargetDate{this, "TextTargetDate"};
    Member<std::string> TextTargetMoney{this, "TextTargetMoney"};
    Member<std::string> TextCountDown{this, "TextCountDown"};
    /// 1 when the target is reached; it may be more.
    Member<float> SliderTargetMoney{this, "SliderTargetMoney"};
    Member<std::string> TextTargetStat{this, "TextTargetStat"};

    /// Fills them from the hub; `untitled` stands in for an empty title.
    void DreamInfoInit(const std::string& untitled = "");
};

} // namespace Tamberlis::Panels
