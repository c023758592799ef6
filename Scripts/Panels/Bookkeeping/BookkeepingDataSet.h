#pragma once

#include <string>

#include "Platform/Device/AudioSource.h"
#include "Platform/Scene/Transform.h"
#include "Scripts/Panels/Shared/KeypadDataSet.h"

namespace Tamberlis::Panels {

struct BookkeepingDataSet : KeypadDataSet {
    using ReceiptTypeArrayElement = LableReceiptTypeArrayElement;

    struct ReceiptArrayElement : UIDataSet {
        Member<std::string> Name{this, "Name"};
        Member<std::string> IconName{this, "IconName"};
        Member<std::string> Money{this, "Money"};
        Member<Color> MoneyMesh{this, "MoneyMesh"};
        Member<std::string> Remark{this, "Remark"};
        Member<std::string> Time{this, "Time"};
        Reference<Transform> TransformContentObj{this, "TransformContentObj"};
    };

    // The entry day.
    Member<std::string> TextDate{this, "TextDate"};
    Member<std::string> TodaySum{this, "TodaySum"};
    Member<std::string> BudgeStr{this, "BudgeStr"};
    Member<std::string> SurplusStr{this, "SurplusStr"};
    Member<Color> SurplusMesh{this, "SurplusMesh"};
    Member<float> ProgressValue{this, "ProgressValue"};

    // Today's rows. The three that move them are announced, not stored.
    ListMember<ReceiptArrayElement> Receipts{this, "Receipts"};
    Member<float> ReceiptMoveY{this, "ReceiptMoveY"};
    Member<bool> ReceiptMoveAnim{this, "ReceiptMoveAnim"};
    Member<bool> BackOrigin{this, "BackOrigin"};
    Reference<Transform> TransformRece{this, "TransformRece"};

    // The labels.
    ListMember<ReceiptTypeArrayElement> ReceiptTypes{this, "ReceiptTypes"};
    Member<std::string> TextPay{this, "TextPay"};
    Member<bool> ActiveIncomeSide{this, "ActiveIncomeSide"};
    // A selected label without a button on the bar is drawn over the last one.
    Member<bool> ActiveOtherLabel{this, "ActiveOtherLabel"};
    Member<std::string> TextOtherLabel{this, "TextOtherLabel"};
    Member<std::string> SpriteOtherLabel{this, "SpriteOtherLabel"};

    // The budget page. A judge is true while its balance is not below 0.
    Member<bool> ActiveBudget{this, "ActiveBudget"};
    Member<std::string> TextBudgetTips{this, "TextBudgetTips"};
    Member<bool> ActiveDayJudge{this, "ActiveDayJudge"};
    Member<std::string> TextDayBalance{this, "TextDayBalance"};
    Member<std::string> TextDayBudget{this, "TextDayBudget"};
    Member<bool> ActiveWeekJudge{this, "ActiveWeekJudge"};
    Member<std::string> TextWeekBalance{this, "TextWeekBalance"};
    Member<std::string> TextWeekBudget{this, "TextWeekBudget"};
    Member<std::string> TextWeekRemain{this, "TextWeekRemain"};
    Member<bool> ActiveMonthJudge{this, "ActiveMonthJudge"};
    Member<std::string> TextMonthBalance{this, "TextMonthBalance"};
    Member<std::string> TextMonthBudget{this, "TextMonthBudget"};
    Member<std::string> TextMonthRemain{this, "TextMonthRemain"};

    Reference<Transform> CatManager{this, "CatManager"};
    Reference<AudioSource> CatSound{this, "CatSound"};

    // The tutorials: a highlight, the back button and the budget button.
    Member<bool> ActiveLightBar{this, "ActiveLightBar"};
    Reference<Transform> GuideQuit{this, "GuideQuit"};
    Reference<Transform> TransformPos{this, "TransformPos"};
};

} // namespace Tamberlis::Panels
