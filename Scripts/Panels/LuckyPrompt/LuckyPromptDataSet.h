#pragma once

#include <string>

#include "Platform/Scene/Transform.h"
#include "Scripts/Core/UIBind/UIBindArrayData.h"

namespace Tamberlis::Panels {

struct LuckyPromptDataSet : UIDataSet {
    struct ListBigPriceArrayElement : UIDataSet {
        Member<std::string> SpritePriceIcon{this, "SpritePriceIcon"};
        Member<std::string> TextPrice{this, "TextPrice"};
        Member<bool> ActiveFullicon{this, "ActiveFullicon"};
    };

    struct ListAwardArrayElement : UIDataSet {
        Member<std::string> SpriteIcon{this, "SpriteIcon"};
        Member<std::string> TextName{this, "TextName"};
        Member<std::string> TextNumber{this, "TextNumber"};
        Member<float> AlphaIcon{this, "AlphaIcon"};
    };

    // The line that says what the awards are for.
    Member<bool> ActiveAwardTips{this, "ActiveAwardTips"};
    Member<std::string> TextTips{this, "TextTips"};

    // A single award. "Full" marks one that was converted, as the user had it already.
    Member<bool> ActiveSmallPanel{this, "ActiveSmallPanel"};
    Member<std::string> SpritePriceOne{this, "SpritePriceOne"};
    Member<std::string> TextPriceOne{this, "TextPriceOne"};
    Member<bool> ActiveFullicon{this, "ActiveFullicon"};

    // Several awards.
    Member<bool> ActiveBigPanel{this, "ActiveBigPanel"};
    ListMember<ListBigPriceArrayElement> ListBigPrices{this, "ListBigPrices"};
    /// True while they are still appearing.
    Member<bool> ActivePromptClose{this, "ActivePromptClose"};

    // The seventh day's choice.
    Member<bool> ActiveSignInAward{this, "ActiveSignInAward"};
    ListMember<ListAwardArrayElement> ListAward{this, "ListAward"};

    // The card that describes one item.
    Member<bool> ActiveTips{this, "ActiveTips"};
    Member<std::string> TextTipsName{this, "TextTipsName"};
    Member<std::string> SpriteTipsIcon{this, "SpriteTipsIcon"};
    Member<std::string> TextTipsTip{this, "TextTipsTip"};
    Member<std::string> TextTipsTime{this, "TextTipsTime"};
    Member<std::string> TextTipsValue{this, "TextTipsValue"};
    // Its backgrounds, which despite their names are those of food, of cleaning items and of toys, in this order.
    Member<bool> ActiveTipsBgClean{this, "ActiveTipsBgClean"};
    Member<bool> ActiveTipsBgToy{this, "ActiveTipsBgToy"};
    Member<bool> ActiveTipsBgFood{this, "ActiveTipsBgFood"};
    Member<bool> ActiveBgOther{this, "ActiveBgOther"};

    Member<bool> ActiveDecoration{this, "ActiveDecoration"};
    Member<std::string> TextDecoration{this, "TextDecoration"};
    Reference<Transform> GuidePrompt{this, "GuidePrompt"};
};

} // namespace Tamberlis::Panels
