/*
 * Makes the cards for sets of clothes and for rooms from the sets that DecorationSet groups. Each
 * part becomes a cell that shows either that it is owned or its price, in the shelf's own currency
 * or in the fund. Both card makers leave the counting to the set, except that a room adds itself.
 */
#include "Platform/Base/Format.h"
#include "Scripts/Config/ShopItemsConfig.h"
#include "Scripts/Core/Widgets/ScrollPage.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Panels/ShopDecoration/Cards.h"
#include "Scripts/Panels/ShopDecoration/DecorationSet.h"

namespace Tamberlis::Panels {
namespace {

// Any currency but the clothes' own counts as the fund.
void FillGarment(ShopDecorationDataSet::ListSuitPartArrayElement& cell, const DecorationSet::Part& part) {
    const bool isInFund = part.Currency != ShopItemsConfig::ClothesMoney();
    cell.CustomData = Object(part.Id);
    cell.SpriteIcon = part.Icon;
    cell.ActiveBtnClothesBuy = true;
    cell.ActiveGet = cell.ActiveBtnClothesChange = part.IsOwned;
    cell.ActiveClothesPrice = !part.IsOwned && !isInFund;
    cell.ActiveClothesFundPrice = !part.IsOwned && isInFund;
    // Both texts get the price; at most one of the flags above shows it, and none for an owned
    // part.
    cell.TextClothesPrice = cell.TextClothesFundPrice = part.Price;
}

Ref<ClothesCard> ClothesCardOf(const DecorationSet& set) {
    const auto card = New<ClothesCard>();
    card->CustomData = Object(set.Header->Id());
    card->TextSuitName = set.Header->Name();
    card->TextSuitAmount = set.Progress();
    // Counts the header's own list, not Parts, so a part without a table row does not change the
    // spacing.
    card->SpacingSuitValue = set.Header->Suit->Count() == 4 ? 40 : 50;
    card->ListSuitPart->Resize(set.Parts.Count(), [&](int index, auto& cell) { FillGarment(cell, set.Parts[index]); });
    set.ShowGift(*card);
    return card;
}

// The counterpart of FillGarment for a room's parts, measured against the rooms' currency.
Ref<ShopDecorationDataSet::ListPartArrayElement> FurnishingCell(const DecorationSet::Part& part) {
    const bool isInFund = part.Currency != ShopItemsConfig::BgMoney();
    const auto cell = New<ShopDecorationDataSet::ListPartArrayElement>();
    cell->CustomData = Object(part.Id);
    cell->SpriteIcon = part.Icon;
    cell->TextPartName = part.Name;
    cell->ActiveBtnBuyPart = true;
    cell->ActiveGet = cell->ActiveBtnSwitchPart = part.IsOwned;
    cell->ActiveMoneyBg = !part.IsOwned && !isInFund;
    cell->ActiveMoneyFundBg = !part.IsOwned && isInFund;
    cell->TextMoneyParts = cell->TextMoneyFundParts = part.Price;
    return cell;
}

void FillRoom(RoomCard& card, const IItemDataSet& room) {
    const bool isOwned = DataSetManager::IsItemHas(room.Id);
    card.CustomData = Object(room.Id());
    card.SpriteBgIcon = GroupKey(room.Id);
    card.TextBgName = room.Name();
    card.ActiveBtnBuyBg = !isOwned;
    // An owned room that is in use offers neither buying nor switching.
    card.ActiveBtnSwitchBg = isOwned && room.Id() != DataSetManager::MyUser()->SceneID();
    card.ActiveBgPrice = !isOwned && room.MoneyType == ShopItemsConfig::BgMoney();
    // Follows from the line above, so it has to come after it: an unowned room that is not priced
    // in the rooms' currency is priced in the fund.
    card.ActiveBgFundPrice = !isOwned && !card.ActiveBgPrice;
    card.TextBgPrice = ToText(room.Price());
    if (card.ActiveBgFundPrice) card.TextBgFundPrice = card.TextBgPrice;
}

// Takes the set by value, because the room is added to its counts here.
Ref<RoomCard> RoomCardOf(DecorationSet set) {
    const auto card = New<RoomCard>();
    FillRoom(*card, *set.Header);
    // Unlike the header of a set of clothes, the room is one of the things to collect.
    set.Owned += DataSetManager::IsItemHas(set.Header->Id);
    ++set.Total;
    // With 5 of 8 parts and the room itself owned, this reads "6/9". ShowGift uses the same
    // counts, so the gift also asks for the room.
    card->TextBgAmount = set.Progress();
    set.ShowGift(*card);

    List<Ref<ShopDecorationDataSet::ListPartArrayElement>> cells;
    for (const auto& part : set.Parts) cells.push_back(FurnishingCell(part));
    // Ten parts become 18 cells, two whole pages. RoomsPage finds its number of pages by dividing
    // the cell count, and a partly filled page would be lost in that division.
    card->ListParts = ScrollPage(3, 3, true, false).FillAndSortList(cells);
    return card;
}

} // namespace

List<Ref<ClothesCard>> ClothesCards() {
    List<Ref<ClothesCard>> cards;
    for (const auto& set : DecorationSet::AllOf(*DataSetManager::ShopItems()->Clothes))
        cards.push_back(ClothesCardOf(set));
    return cards;
}

List<Ref<RoomCard>> RoomCards() {
    List<Ref<RoomCard>> cards;
    for (const auto& set : DecorationSet::AllOf(*DataSetManager::ShopItems()->Backgrounds))
        cards.push_back(RoomCardOf(set));
    return cards;
}

} // namespace Tamberlis::Panels
