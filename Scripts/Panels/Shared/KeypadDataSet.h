#pragma once

#include <string>

#include "Platform/Widgets/TextField.h"
#include "Scripts/Core/UIBind/UIBindArrayData.h"
#include "Scripts/Core/UIBind/UIDataSet.h"

namespace Tamberlis::Panels {

/// What the pieces Keypad and LabelPicker show: the base of the view model of a screen that has them.
struct KeypadDataSet : UIDataSet {
    struct ListCounterArrayElement : UIDataSet {
        Member<std::string> TextCounterNumber{this, "TextCounterNumber"};
    };

    /// CustomData holds the label's id.
    struct LableReceiptTypeArrayElement : UIDataSet {
        Member<std::string> Name{this, "Name"};
        Member<std::string> IconName{this, "IconName"};
        Member<std::string> IconPressName{this, "IconPressName"};
        Member<int> BgIndex{this, "BgIndex"};
        Member<bool> IsSelected{this, "IsSelected"};
        Member<bool> iconSelected{this, "iconSelected"};
    };

    Member<std::string> TextCounterSum{this, "TextCounterSum"};
    Member<std::string> TextCounterProcess{this, "TextCounterProcess"};
    Reference<TextField> InputRemark{this, "InputRemark"};
    // The keys of the list fill the places of the grid that the other four leave.
    ListMember<ListCounterArrayElement> ListCounter{this, "ListCounter"};
    Member<int> IndexSetDate{this, "IndexSetDate"};
    Member<int> IndexSetDot{this, "IndexSetDot"};
    Member<int> IndexSetDelete{this, "IndexSetDelete"};
    Member<int> IndexSetComplete{this, "IndexSetComplete"};

    Member<bool> ActiveLable{this, "ActiveLable"};
    Member<bool> ActiveLablePay{this, "ActiveLablePay"};
    Member<bool> ActiveLableIncome{this, "ActiveLableIncome"};
    ListMember<LableReceiptTypeArrayElement> LableReceiptTypes{this, "LableReceiptTypes"};
};

/// The same for a keypad that opens on one record and shows that record's label.
struct RecordKeypadDataSet : KeypadDataSet {
    Member<bool> ActiveCounter{this, "ActiveCounter"};
    Member<std::string> TextLabelName{this, "TextLabelName"};
    Member<std::string> SpriteLabelIcon{this, "SpriteLabelIcon"};
};

} // namespace Tamberlis::Panels
