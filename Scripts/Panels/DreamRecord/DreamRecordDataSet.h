#pragma once

#include <string>

#include "Scripts/Panels/Shared/KeypadDataSet.h"
#include "Scripts/Panels/Shared/MonthGrid.h"

namespace Tamberlis::Panels {

struct DreamRecordDataSet : RecordKeypadDataSet {
    /// CustomData holds the day of the month.
    struct ListDayArrayElement : DayCell {
        /// Rich text: the day's fixed income over its fixed expenses.
        Member<std::string> TextDayMoney{this, "TextDayMoney"};
    };

    /// CustomData holds the label's id.
    struct ListRecordArrayElement : UIDataSet {
        Member<std::string> TextDate{this, "TextDate"};
        Member<std::string> TextType{this, "TextType"};
        Member<std::string> SpriteIcon{this, "SpriteIcon"};
        Member<std::string> TextMoney{this, "TextMoney"};
        Member<Color> TextMoneyMesh{this, "TextMoneyMesh"};
        Member<std::string> TextTip{this, "TextTip"};
        /// The position among the day's records of both kinds.
        Member<std::string> TextIndex{this, "TextIndex"};
        Member<bool> ActiveDelete{this, "ActiveDelete"};
        Member<bool> TweenLeft{this, "TweenLeft"};
        Member<bool> TweenRight{this, "TweenRight"};
    };

    Member<std::string> TextRecordTitle{this, "TextRecordTitle"};
    Member<std::string> DescribeTxt{this, "DescribeTxt"};
    Member<std::string> TextTitleNumber{this, "TextTitleNumber"};
    ListMember<ListDayArrayElement> ListDays{this, "ListDays"};
    ListMember<ListRecordArrayElement> ListRecords{this, "ListRecords"};
    /// The day of the record on the keypad.
    Member<std::string> TextFixedDate{this, "TextFixedDate"};
};

} // namespace Tamberlis::Panels
