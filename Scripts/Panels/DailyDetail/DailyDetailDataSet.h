#pragma once

#include <string>

#include "Platform/Scene/Transform.h"
#include "Scripts/Panels/Shared/KeypadDataSet.h"

namespace Tamberlis::Panels {

struct DailyDetailDataSet : RecordKeypadDataSet {
    /// CustomData holds the label's id.
    struct ListBillArrayElement : UIDataSet {
        Member<std::string> TextTypeName{this, "TextTypeName"};
        Member<std::string> TextIcon{this, "TextIcon"};
        Member<std::string> TextMoney{this, "TextMoney"};
        Member<Color> TextMoneyColor{this, "TextMoneyColor"};
        Member<std::string> TextTime{this, "TextTime"};
        Member<std::string> TextTip{this, "TextTip"};
        /// "1" for an entry that cannot be changed.
        Member<std::string> TextFake{this, "TextFake"};
        /// The entry is marked unnecessary.
        Member<bool> ActiveGrey{this, "ActiveGrey"};

        // Its two controls, and the slides that uncover and cover them.
        Member<bool> ActiveDelete{this, "ActiveDelete"};
        Member<bool> ActiveTurnGrey{this, "ActiveTurnGrey"};
        Member<bool> TweenLeft{this, "TweenLeft"};
        Member<bool> TweenRight{this, "TweenRight"};

        Reference<Transform> TransformNormal{this, "TransformNormal"};
        Reference<Transform> TransformDele{this, "TransformDele"};
        Reference<Transform> TransformUnn{this, "TransformUnn"};
    };

    Member<std::string> TextTitleName{this, "TextTitleName"};
    Member<std::string> TextCatName{this, "TextCatName"};
    Member<std::string> TextDate{this, "TextDate"};
    Member<std::string> TextID{this, "TextID"};
    Member<bool> TweenDetail{this, "TweenDetail"};

    Member<std::string> TextExpend{this, "TextExpend"};
    Member<std::string> TextIncome{this, "TextIncome"};
    Member<std::string> TextBudget{this, "TextBudget"};
    Member<std::string> TextSurplus{this, "TextSurplus"};
    Member<Color> TextSurplusColor{this, "TextSurplusColor"};

    ListMember<ListBillArrayElement> ListBills{this, "ListBills"};
    /// No entry of the day is marked unnecessary.
    Member<bool> UnnecessaryLabel{this, "UnnecessaryLabel"};
    /// What an empty list says.
    Member<std::string> TextEmpty{this, "TextEmpty"};
    /// Announced, not stored: the rows are to be laid out again.
    Member<bool> ContentRefresh{this, "ContentRefresh"};
    Reference<Transform> TransformDaily{this, "TransformDaily"};

    // The modes of all rows, and the buttons that turn them on.
    Member<bool> ActiveDeleteMode{this, "ActiveDeleteMode"};
    Member<bool> ActiveTurnGreyMode{this, "ActiveTurnGreyMode"};
    Reference<Transform> TransformDele{this, "TransformDele"};
    Reference<Transform> TransformSort{this, "TransformSort"};

    Member<std::string> TextCounterDate{this, "TextCounterDate"};
    Reference<Transform> TransformKey{this, "TransformKey"};
};

/// Plays the animation that is bound to the member from its start.
inline void Restart(Member<bool>& tween) {
    tween = false;
    tween = true;
}

} // namespace Tamberlis::Panels
