#pragma once

#include "Scripts/Data/Shop.h"
#include "Scripts/Panels/ShopDecoration/ShopDecorationDataSet.h"

// The cards of the decoration shop, made from the shop's offers and what the user owns now. An offer without a row in
// its table is left out.
namespace Tamberlis::Panels {

using CatCard = ShopDecorationDataSet::ListCatArrayElement;
using ClothesCard = ShopDecorationDataSet::ListClotheArrayElement;
using RoomCard = ShopDecorationDataSet::ListBackgroundArrayElement;

List<Ref<CatCard>> CatCards(const List<Ref<IItemDataSet>>& offers);
List<Ref<ClothesCard>> ClothesCards();
/// Their parts are filled up with blank cells to whole pages of three by three.
List<Ref<RoomCard>> RoomCards();

/// A list within a card shows only what it is given after the card has appeared, so the cards appear first.
template <class Card>
void ShowCards(ListMember<Card>& list, const List<Ref<Card>>& cards) {
    list->Resize(cards.Count());
    list = cards;
}

} // namespace Tamberlis::Panels
