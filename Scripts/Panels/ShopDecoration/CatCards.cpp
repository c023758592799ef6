/*
 * Builds a card for each offered cat that has a table row. CardOf fills what both faces share, and
 * then the user's pet record decides between the adopted and the unadopted face. Cards are made
 * anew on each call, so the members of the other face keep their defaults.
 */
#include "Platform/Base/Format.h"
#include "Scripts/Config/ShopCatsConfig.h"
#include "Scripts/Config/ShopItemsConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Panels/Shared/Escapes.h"
#include "Scripts/Panels/ShopDecoration/Cards.h"

namespace Tamberlis::Panels {
namespace {

using Currency = ShopCatsConfig::CurrencyTypoType;
using Like = ShopDecorationDataSet::ListCatInfoLikeArrayElement;
using Dislike = ShopDecorationDataSet::ListCatInfoDislikeArrayElement;

constexpr int KittenDays = 7;
constexpr int GoneAwayState = 11;

// Going away outranks age. Otherwise day 7 still gives Icon1, and day 8 the first Icon2.
const std::string& GetCatStateIcon(const ShopCatsConfig& row, int days, bool goAway) {
    if (goAway) return row.Icon3;
    return days > KittenDays ? row.Icon2 : row.Icon1;
}

// Serves likes and dislikes alike: the member pointer tells which sprite member to fill. Items
// without a table row are skipped.
template <class Taste>
List<Ref<Taste>> Tastes(Member<std::string> Taste::* sprite, const List<std::uint32_t>& items,
                        const List<std::uint32_t>& revealed, bool isGirl) {
    List<Ref<Taste>> tastes;
    for (const std::uint32_t id : items) {
        const ShopItemsConfig* item = ShopItemsConfig::GetConfig(id);
        if (!item) continue;
        Taste& taste = *tastes.emplace_back(New<Taste>());
        taste.*sprite = item->IconPath;
        // A hidden taste lights ActiveBoy for either gender, and ActiveGirl as well for a girl; a
        // revealed one lights neither.
        taste.ActiveBoy = !revealed.Contains(id);
        taste.ActiveGirl = taste.ActiveBoy && isGirl;
    }
    return tastes;
}

void ShowAdopted(CatCard& card, const ShopCatsConfig& row, const IPetDataSet& pet) {
    const int days = DataSetManager::GetCatAdoptDays(row.Id);
    card.ActvieCatAdoptPage = card.ActiveSeal = card.ActiveStory = true;
    // The cat that is already the user's present one has nothing to choose.
    card.ActiveBtnSetCat = row.Id != DataSetManager::MyUser()->PetID;
    card.SpriteIcon = GetCatStateIcon(row, days, pet.State == GoneAwayState);
    card.InputCatName = pet.Name();
    card.TextCatWeight = ToText(Round(pet.Weight(), 2)) + "kg";
    card.TextAccompany = "陪伴";
    card.TextCatAdoptDays = ToText(days) + "天";
    card.ActiveTime = days <= KittenDays;
    // CatsPage parses this text back into the story day, so it has to stay a bare number, without
    // the unit used above.
    card.TextCountDown = ToText(days);
    card.ListCatInfoDislike = Tastes(&Dislike::SpriteDislike, row.Dislikes, *pet.DisLike, card.ActiveGenderGirl);
    card.ListCatInfoLike = Tastes(&Like::SpriteLike, row.Likes, *pet.Like, card.ActiveGenderGirl);
}

void ShowUnadopted(CatCard& card, const ShopCatsConfig& row, int price) {
    card.ActvieCatUnadoptPage = true;
    card.SpriteIcon = row.Icon1;
    card.TextCatName = row.Name;
    card.TextCatWeight = ToText(row.Weight) + "kg";
    card.TextCatUnadoptInfo = Unescape(row.Adopt);
    // Both texts get the price; the flags below decide which of them is seen.
    card.TextCatPrice = card.TextCatFundPrice = ToText(price);
    card.ActiveCatPrice = row.CurrencyTypo == Currency::Cat;
    card.ActiveCatFundPrice = row.CurrencyTypo == Currency::Fund;
    card.ActiveLuckDrwa = row.CurrencyTypo == Currency::Luckydraw;
}

Ref<CatCard> CardOf(const ShopCatsConfig& row, int price) {
    const auto card = New<CatCard>();
    card->CustomData = Object(row.Id);
    card->TextCatType = row.Typo;
    card->ActiveGenderBoy = card->ActiveCatBoy = row.Gender == ShopCatsConfig::GenderType::Boy;
    // Must be set before the adopted face is filled, because its lists of tastes read it.
    card->ActiveGenderGirl = !card->ActiveCatBoy;
    const auto pet = DataSetManager::MyCat()->PetInfo->ValueOr(row.Id);
    pet ? ShowAdopted(*card, row, *pet) : ShowUnadopted(*card, row, price);
    return card;
}

} // namespace

List<Ref<CatCard>> CatCards(const List<Ref<IItemDataSet>>& offers) {
    List<Ref<CatCard>> cards;
    for (const auto& offer : offers) {
        if (const auto* row = ShopCatsConfig::GetConfig(offer->Id)) cards.push_back(CardOf(*row, offer->Price));
    }
    return cards;
}

} // namespace Tamberlis::Panels
