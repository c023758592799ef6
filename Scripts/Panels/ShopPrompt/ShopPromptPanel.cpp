/*
 * Asks the user to confirm a purchase and then sends it to the server. OnShow reads the item from
 * its parameter, looks up the offer and chooses between two forms: a single item, or a typed
 * quantity when the item is itself a currency. The price, money and total worked out while the
 * form is filled are what the two confirm buttons check later, so OnShow has to run first.
 * Purchases are sent without waiting for the answer.
 */
#include "Scripts/Panels/ShopPrompt/ShopPromptPanel.h"

#include <optional>

#include "Platform/Base/Console.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Parse.h"
#include "Scripts/Config/ConfigFunction.h"
#include "Scripts/Config/ShopCatsConfig.h"
#include "Scripts/Config/ShopDecorationConfig.h"
#include "Scripts/Config/ShopItemsConfig.h"
#include "Scripts/Config/TipsConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/Prompts.h"

namespace Tamberlis::Panels {
namespace {

using ShopItemType = ConfigFunction::ShopItemType;

enum Tip { BuyQuestion = 105, BuyRoomFirstQuestion = 106, TooPoor = 322, SoldOut = 329 };

ShopItemType KindOf(std::uint32_t id) {
    return static_cast<ShopItemType>(ItemId::Kind(id));
}

/// Nothing unless the text is all digits and counts at least one.
std::optional<int> QuantityIn(const std::string& text) {
    // Signs, spaces and decimal points are turned away here, so "-3" never reaches the parser.
    if (text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const auto quantity = TryParse<int>(text);
    // An empty optional compares as less than 1, so a failed parse and a quantity of 0 both end as
    // nothing; "12" gives 12.
    return quantity >= 1 ? quantity : std::nullopt;
}

void RefuseForMoney() {
    Console::Log("No Enough Money");
    Prompts::ShowTip(TooPoor);
}

} // namespace

PanelEventCollection ShopPromptPanel::PanelEvents() {
    return {
        {PanelEventId::Close, &ShopPromptPanel::Close},
        {PanelEventId::Sure, &ShopPromptPanel::PromptBtnSure},
        {PanelEventId::ExchangeSure, &ShopPromptPanel::ExchangeSure},
        {PanelEventId::ExchangeInputChange,
         [this](const PanelEvent& event) { ExchangeInputChange(event.Param.As<std::string>()); }},
    };
}

void ShopPromptPanel::OnShow(const Object& param) {
    // A parameter of "5_1203" means that panel 5 asked about item 1203.
    const auto fields = Text::Split(param.ToString(), '_');
    paneltype = Parse<std::uint32_t>(fields[0]);
    itemId = Parse<std::uint32_t>(fields[1]);
    const auto offer = DataSetManager::GetShopItemInfo(itemId);
    // Both the offer and the picture row must exist. The check comes before the price and the form
    // are set, so a refused item closes without choosing a form.
    if (!offer || !ShowLooks()) return Close();

    price = offer->Price;
    DataSet->TextPromptName = offer->Name();
    DataSet->ActiveExchangePrompt = ItemId::IsMoney(itemId);
    // The forms exclude each other: a currency gets the quantity form, everything else the
    // single-item form.
    DataSet->ActivePrompt = !DataSet->ActiveExchangePrompt;
    DataSet->ActivePrompt ? ShowItemInfoPage(*offer) : ShowExchangeInfoPage();
}

bool ShopPromptPanel::ShowLooks() {
    // The three config tables name their columns differently, so the caller passes pointers to the
    // members to read. A missing row returns false and leaves the data set as it was.
    const auto show = [this](const auto* row, auto icon, auto description) {
        if (!row) return false;
        DataSet->SpritePromptIcon = row->*icon;
        DataSet->TextPromptTips = row->*description;
        return true;
    };
    // This relies on the order of ShopItemType, where the supply kinds run up to Toys. Kinds that
    // are neither supplies nor cats fall through to the decoration table.
    if (KindOf(itemId) <= ShopItemType::Toys)
        return show(ShopItemsConfig::GetConfig(itemId), &ShopItemsConfig::IconPath, &ShopItemsConfig::Tips);
    if (KindOf(itemId) == ShopItemType::Cats)
        return show(ShopCatsConfig::GetConfig(itemId), &ShopCatsConfig::Icon1, &ShopCatsConfig::Tip_CN);
    return show(ShopDecorationConfig::GetConfig(itemId), &ShopDecorationConfig::IconPath,
                &ShopDecorationConfig::Tip_CN);
}

void ShopPromptPanel::ShowItemInfoPage(const IItemDataSet& offer) {
    const ShopItemType kind = KindOf(itemId);
    DataSet->ActivePromptIconItems = kind <= ShopItemType::Toys;
    DataSet->ActivePromptIconCats = kind == ShopItemType::Cats;
    DataSet->ActivePromptIconClothes = kind == ShopItemType::Clothes;
    DataSet->ActivePromptIconBg = kind == ShopItemType::Background;
    ShowPrice(offer.MoneyType);
    DataSet->TextPromptContent =
        TipsConfig::At(paneltype == PanelId::MainPage ? BuyRoomFirstQuestion : BuyQuestion).Tips;
}

void ShopPromptPanel::ShowPrice(std::uint32_t currency) {
    // Runs once per currency and writes the flag each time, which also hides a price left from an
    // earlier item. Only the matching currency gets its text and sets money.
    const auto showIn = [&](std::uint32_t candidate, Member<bool>& shown, Member<std::string>& text) {
        shown = currency == candidate;
        if (!shown) return;
        text = ToText(price);
        money = DataSetManager::GetBalance(currency);
    };
    // If no currency matches, money stays 0 and PromptBtnSure refuses any price above 0.
    money = 0;
    showIn(ShopItemsConfig::MiaoMoney(), DataSet->ActivePromptPriceFund, DataSet->TextPromptPriceFund);
    showIn(ShopItemsConfig::BgMoney(), DataSet->ActivePromptPriceBg, DataSet->TextPromptPriceBg);
    showIn(ShopItemsConfig::ClothesMoney(), DataSet->ActivePromptPriceClothes, DataSet->TextPromptPriceClothes);
    showIn(ShopItemsConfig::CatMoney(), DataSet->ActivePromptPriceCat, DataSet->TextPromptPriceCat);
}

void ShopPromptPanel::PromptBtnSure() {
    const auto counter = DataSetManager::GetItemInfo(itemId);
    // An item without a counter has no limit here. With Num 3, a BuyNum of 3 is already sold out,
    // and that message comes before the one about money.
    if (counter && counter->BuyNum() >= counter->Num()) {
        Console::Log("No item can buy");
        Prompts::ShowTip(SoldOut);
    } else if (money < price) {
        RefuseForMoney();
    } else {
        NetworkManager::BuyItem(itemId, 1).Forget();
    }
    // The form closes after a refusal as well as after a purchase.
    Close();
}

void ShopPromptPanel::ShowExchangeInfoPage() {
    DataSet->TextPromptPriceFund = ToText(price);
    // Starting at a quantity of 1 also sets total for this item, replacing what an earlier one
    // left.
    ExchangeInputChange("1");
}

// Text such as "0" or "05" clears the field. Other text is stored even if it is no valid quantity,
// but then total and the displayed price stay as they were.
void ShopPromptPanel::ExchangeInputChange(const std::string& text) {
    // The field then reports its empty text.
    if (text.starts_with('0')) return DataSet->InputFieldTartet->SetText("");
    DataSet->InputTargetMoney = text;
    const auto quantity = QuantityIn(text);
    if (!quantity) return;
    // Widening before the multiplication avoids overflow: 50000 * 100000 is 5000000000, too much
    // for a 32-bit int.
    total = std::int64_t{price} * *quantity;
    DataSet->TextPromptContent = ToText(total);
}

void ShopPromptPanel::ExchangeSure() {
    // The balance is read afresh here, unlike the single-item form, which uses the one from its
    // opening. A total equal to the balance is accepted.
    if (total > DataSetManager::GetBalance(DataSetManager::Fund)) return RefuseForMoney();
    // The text is checked again because total may belong to an earlier entry; an invalid quantity
    // sends nothing.
    if (const auto quantity = QuantityIn(DataSet->InputTargetMoney))
        NetworkManager::BuyItem(itemId, *quantity).Forget();
}

} // namespace Tamberlis::Panels
