#pragma once

#include <string>

#include "Platform/Widgets/ScrollView.h"
#include "Scripts/Actors/ShopCatTailSpine.h"
#include "Scripts/Core/UIBind/UIBindArrayData.h"

namespace Tamberlis::Panels {

/// What the view models of the two shops have in common.
struct ShopDataSet : UIDataSet {
    /// An offer of supplies or of a currency.
    struct ListItemArrayElement : UIDataSet {
        Member<std::string> SpriteIcon{this, "SpriteIcon"};
        Member<std::string> TextItemName{this, "TextItemName"};
        Member<bool> ActivePrice{this, "ActivePrice"};
        Member<std::string> TextPrice{this, "TextPrice"};
        Member<bool> ActiveLimit{this, "ActiveLimit"};
        Member<std::string> TextLimitNumber{this, "TextLimitNumber"};
    };
    struct ListPageNumberArrayElement : UIDataSet {
        Member<bool> ActivePageNumber{this, "ActivePageNumber"};
    };

    ListMember<ListItemArrayElement> ListItems{this, "ListItems"};
    ListMember<ListPageNumberArrayElement> ListPageNumber{this, "ListPageNumber"};
    Member<std::string> TextMoneyFund{this, "TextMoneyFund"};

    // The first visit's tip at the tail, and the sheet that catches the press which ends it
    Member<bool> TailTipActive{this, "TailTipActive"};
    Member<bool> presslistenActive{this, "presslistenActive"};

    Reference<ScrollView> ScrollArea{this, "ScrollArea"};
    Reference<ShopCatTailSpine> CatTail{this, "CatTail"};
};

} // namespace Tamberlis::Panels
