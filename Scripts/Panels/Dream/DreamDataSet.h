/*
 * Holds the state that the dream screen binds to its view; the panel and its page, guide and
 * conclusion share one instance. Several texts work in both directions: the page writes them when
 * it fills the form and parses them again when it builds a record to save.
 */
#pragma once

#include <string>

#include "Platform/Widgets/TextField.h"
#include "Scripts/Core/UIBind/UIDataSet.h"

namespace Tamberlis::Panels {

// The string handed to a member repeats the member's own name, so the two have to be changed
// together.
struct DreamDataSet : UIDataSet {
    /// The way to the report of concluded dreams.
    Member<bool> ActiveComplete{this, "ActiveComplete"};
    // Cleared together with ActiveSuccess by DreamConclusion::ActiveDreamHit.
    Member<bool> ActiveFail{this, "ActiveFail"};
    Member<bool> ActiveSuccess{this, "ActiveSuccess"};
    // While the tutorial has not reached its last step here, filling the page leaves this as it
    // was.
    Member<bool> ActiveSeal{this, "ActiveSeal"};
    Member<bool> ActiveStarLight{this, "ActiveStarLight"};
    /// The explanation's button asks to be opened.
    Member<bool> DoShake{this, "DoShake"};
    // May be empty; an empty title is stored but does not move the tutorial on.
    Member<std::string> InputDreamTitle{this, "InputDreamTitle"};
    Member<std::string> InputTargetMoney{this, "InputTargetMoney"};
    Member<std::string> TextDailyMoney{this, "TextDailyMoney"};
    Member<std::string> TextDayLeft{this, "TextDayLeft"};
    Member<std::string> TextFixedIncome{this, "TextFixedIncome"};
    Member<std::string> TextFixedPay{this, "TextFixedPay"};
    Member<std::string> TextSure{this, "TextSure"};
    // Has to stay parseable as a date, or DreamPage::Edited returns null and nothing is saved.
    Member<std::string> TextTargetTime{this, "TextTargetTime"};
    Member<bool> Toggle1{this, "Toggle1"};
    Member<bool> Toggle2{this, "Toggle2"};
    Member<bool> Toggle3{this, "Toggle3"};
    Member<bool> Toggle4{this, "Toggle4"};

    Reference<Transform> GuideTitle{this, "GuideTitle"};
    Reference<Transform> GuideTargetMoney{this, "GuideTargetMoney"};
    Reference<Transform> GuideConfirm{this, "GuideConfirm"};
    Reference<Transform> GuideIncome{this, "GuideIncome"};
    Reference<Transform> GuideFixExpend{this, "GuideFixExpend"};
    Reference<Transform> GuideDate{this, "GuideDate"};
    Reference<Transform> GuideQuit{this, "GuideQuit"};
    Reference<Transform> TransformStar{this, "TransformStar"};
    Reference<TextField> InputFieldTartet{this, "InputFieldTartet"};
};

} // namespace Tamberlis::Panels
