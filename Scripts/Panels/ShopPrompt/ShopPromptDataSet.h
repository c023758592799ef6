#pragma once

#include <string>

#include "Platform/Widgets/TextField.h"
#include "Scripts/Core/UIBind/UIDataSet.h"

namespace Tamberlis::Panels {

/// The view model of the purchase prompt, and of the room-switch prompt.
struct ShopPromptDataSet : UIDataSet {
    // The form that is shown: one item, or a quantity of a currency
    Member<bool> ActivePrompt{this, "ActivePrompt"};
    Member<bool> ActiveExchangePrompt{this, "ActiveExchangePrompt"};

    Member<std::string> SpritePromptIcon{this, "SpritePromptIcon"};
    Member<std::string> TextPromptName{this, "TextPromptName"};
    Member<std::string> TextPromptTips{this, "TextPromptTips"};
    /// The question; in the exchange form, the total price.
    Member<std::string> TextPromptContent{this, "TextPromptContent"};

    // The icon's frame, by the kind of item
    Member<bool> ActivePromptIconItems{this, "ActivePromptIconItems"};
    Member<bool> ActivePromptIconCats{this, "ActivePromptIconCats"};
    Member<bool> ActivePromptIconClothes{this, "ActivePromptIconClothes"};
    Member<bool> ActivePromptIconBg{this, "ActivePromptIconBg"};

    // The price, by currency
    Member<bool> ActivePromptPriceFund{this, "ActivePromptPriceFund"};
    Member<bool> ActivePromptPriceBg{this, "ActivePromptPriceBg"};
    Member<bool> ActivePromptPriceClothes{this, "ActivePromptPriceClothes"};
    Member<bool> ActivePromptPriceCat{this, "ActivePromptPriceCat"};
    Member<std::string> TextPromptPriceFund{this, "TextPromptPriceFund"};
    Member<std::string> TextPromptPriceBg{this, "TextPromptPriceBg"};
    Member<std::string> TextPromptPriceClothes{this, "TextPromptPriceClothes"};
    Member<std::string> TextPromptPriceCat{this, "TextPromptPriceCat"};

    // The exchange form's quantity
    Member<std::string> InputTargetMoney{this, "InputTargetMoney"};
    Reference<TextField> InputFieldTartet{this, "InputFieldTartet"};
};

} // namespace Tamberlis::Panels
