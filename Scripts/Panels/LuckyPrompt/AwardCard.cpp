/*
 * Turns an item id into the texts of the award card. The kind taken from the id selects the config
 * table, and the row found there becomes a Description that Show copies into the view. An id
 * without a row yields nothing, which Show answers by leaving the view untouched and NameOf by an
 * empty name.
 */
#include "Scripts/Panels/LuckyPrompt/AwardCard.h"

#include "Platform/Base/Format.h"
#include "Platform/Base/Parse.h"
#include "Scripts/Config/ItemId.h"
#include "Scripts/Config/Reaction.h"
#include "Scripts/Config/ShopDecorationConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"

namespace Tamberlis::Panels {
namespace {

enum Kind { Food = 1, Clean = 2, Toy = 3, Cat = 7 };

// Shorter initializer lists below leave the last fields empty, so the order of the members
// matters.
struct Description {
    std::string Name, Icon, Tip, KeepingTime, Gain;
};

std::string GainFrom(const ShopItemsConfig& item) {
    // The gain depends on the user's present cat and its favourite item, so one supply can show
    // different numbers for different cats.
    const auto* cat = ShopCatsConfig::GetConfig(DataSetManager::MyUser()->PetID);
    const Reaction reaction = Reaction::To(item, cat, DataSetManager::GetPetInfo(0)->FavoriteItem);
    switch (ItemId::Kind(item.Id)) {
        case Food: return Format("+{0}", reaction.Hungry);
        case Clean: return Format("+{0}", reaction.Clean);
        case Toy: return Format("+{0}", reaction.Mood);
        default: return "";
    }
}

Description DescribeSupply(const ShopItemsConfig& item) {
    if (ShopItemsConfig::MoneyItem().Contains(item.Id)) return {item.Name, item.IconPath, item.Tips};
    // Conserve is in seconds: 7200 gives "2小时". Money items have returned above, without a time or
    // a gain.
    return {item.Name, item.IconPath, item.Tips, Format("{0}小时", item.Conserve / 3600), GainFrom(item)};
}

std::optional<Description> Describe(std::uint32_t id) {
    // Kinds below 7 are looked up as shop items, 7 as cats and higher ones as decorations.
    if (ItemId::Kind(id) < Cat) {
        if (const auto* item = ShopItemsConfig::GetConfig(id)) return DescribeSupply(*item);
    } else if (ItemId::Kind(id) == Cat) {
        if (const auto* cat = ShopCatsConfig::GetConfig(id)) return Description{cat->Name, ToText(id), cat->Adopt};
    } else if (const auto* piece = ShopDecorationConfig::GetConfig(id)) {
        return Description{piece->Name, piece->IconPath, piece->Tip_CN};
    }
    return std::nullopt;
}

} // namespace

void AwardCard::Show(LuckyPromptDataSet& view, const std::string& idText) {
    const auto id = TryParse<std::uint32_t>(idText);
    const auto item = id ? Describe(*id) : std::nullopt;
    if (!item) return;
    view.ActiveTips = true;
    view.TextTipsName = item->Name;
    view.SpriteTipsIcon = item->Icon;
    view.TextTipsTip = item->Tip;
    view.TextTipsTime = item->KeepingTime;
    view.TextTipsValue = item->Gain;

    const int kind = ItemId::Kind(*id);
    view.ActiveTipsBgClean = kind == Food;
    view.ActiveTipsBgToy = kind == Clean;
    view.ActiveTipsBgFood = kind == Toy;
    view.ActiveBgOther = kind > Toy;
}

void AwardCard::Hide(LuckyPromptDataSet& view) {
    // Also clears ActiveDecoration, which Show does not set.
    view.ActiveDecoration = view.ActiveTips = false;
}

// Builds the whole description for the name alone, so for a supply it also reads the user's and
// the pet's data.
std::string AwardCard::NameOf(std::uint32_t id) {
    return Describe(id).value_or(Description()).Name;
}

} // namespace Tamberlis::Panels
