/*
 * Sells goods and hands out the gifts for complete sets. Buy checks the request, counts it against
 * the limits for supplies, takes the price and leaves the delivery to Grant. Tallies remember what
 * was done: the day's count limits supplies, while the total count allows each set's gift once.
 */
#include "Server/Home/Shop.h"

#include <algorithm>

#include "Server/Home/Cats.h"
#include "Server/Home/Inventory.h"
#include "Server/Store/Tally.h"

namespace Tamberlis::Server {

namespace {

// The name is the key of the count, for example "bought 101". PullShop and CountSupplyPurchase
// both get it here, so the number shown is the number that is enforced.
Tally Purchases(const Call& call, uint32_t supply) {
    return {call, "bought " + std::to_string(supply)};
}

Tally GiftClaims(const Call& call, uint32_t head) {
    return {call, "set gift " + std::to_string(head)};
}

bool IsSetHead(const Goods& goods) {
    return goods.Kind == GoodsKind::ClothesSet || goods.Kind == GoodsKind::Room;
}

Reply OfferJson(const Call& call, const Goods& goods) {
    Reply offer = {{"Id", goods.Id},
                   {"Name", goods.Name},
                   {"Price", goods.Price.Amount},
                   {"Money", goods.Price.Item},
                   {"IsSuit", IsSetHead(goods)}};
    if (IsSetHead(goods)) offer["Suit"] = call.Tables.PartsOf(goods.Id);
    return offer;
}

// Two limits apply, one on the day's purchases and one on the pieces held. With a ShopAmount of 5
// and 3 bought today, 2 more pass and 3 are refused. Expired pieces may still have rows until the
// inventory is next listed, so they are left out of the held ones.
void CountSupplyPurchase(const Call& call, uint32_t supply, int64_t count) {
    Tally purchases = Purchases(call, supply);
    Require(purchases.Today() + count <= call.Tables.Items.At(supply).ShopAmount, Refusal::SoldOut);
    const auto held = std::ranges::count_if(
        StacksOf(call), [&](const Stack& stack) { return stack.Item == supply && !IsExpired(call, stack); });
    Require(held + count <= call.Game.SupplyLimit, Refusal::BagFull);
    purchases.Add(count);
}

} // namespace

Reply PullShop(Call& call) {
    Reply limits = Reply::object();
    Reply offers = Reply::array();
    for (const Goods& goods : call.Tables.AllGoods()) {
        if (goods.Kind != GoodsKind::Currency) offers.push_back(OfferJson(call, goods));
        if (goods.Kind == GoodsKind::Supply) {
            // Grouped under the kind times 100, so kind 2 goes under "200". Each entry gives the
            // item, its daily limit and the number bought today.
            limits[std::to_string(ItemId::Kind(goods.Id) * 100)].push_back(
                {goods.Id, call.Tables.Items.At(goods.Id).ShopAmount, Purchases(call, goods.Id).Today()});
        }
    }
    return {{"today", std::move(limits)}, {"list", std::move(offers)}};
}

Reply Buy(Call& call) {
    const Goods* goods = call.Tables.Find(call.Body.Id("a"));
    const int64_t count = call.Body.Int("b");
    Require(goods && goods->OnSale, Refusal::NotOnSale);
    // A count below 1 must not get further: Pay would subtract a negative price and so add money.
    Require(goods->IsUnique() ? count == 1 : count >= 1, Refusal::BadQuantity);
    // Without this, Grant would turn the second copy into currency after the full price had been
    // paid.
    Require(!goods->IsUnique() || !Owns(call, goods->Id), Refusal::AlreadyOwned);
    if (goods->Kind == GoodsKind::Supply) CountSupplyPurchase(call, goods->Id, count);
    // Paying comes before granting, so the currency that an exchange brings in cannot help to pay
    // for it.
    Pay(call, {goods->Price.Item, goods->Price.Amount * count});
    Grant(call, {{goods->Id, count}});

    if (goods->Kind == GoodsKind::Exchange) {
        return {{"id", goods->Id}, {"Amount", goods->Worth.Amount * count}, {"Separate", goods->Worth.Item}};
    }
    // Relies on Grant having just added the newest row, which both lists put last; of several
    // pieces, the last one is shown. Exchange goods add no row and are answered above.
    return goods->Kind == GoodsKind::Cat ? CatJson(call, CatsOf(call).back()) : StackJson(call, StacksOf(call).back());
}

Reply PullClaimedSets(Call& call) {
    Reply heads = Reply::array();
    for (const Goods& goods : call.Tables.AllGoods()) {
        if (IsSetHead(goods) && GiftClaims(call, goods.Id).Total() != 0) heads.push_back(std::to_string(goods.Id));
    }
    return heads;
}

Reply ClaimSetGift(Call& call) {
    const Goods* head = call.Tables.Find(call.Body.Id("a"));
    Require(head && IsSetHead(*head), Refusal::Malformed);
    Tally claims = GiftClaims(call, head->Id);
    Require(claims.Total() == 0, Refusal::AlreadyClaimed);
    const auto owned = [&](uint32_t item) { return Owns(call, item); };
    // A clothes set needs its parts alone, whereas a room must be owned along with its parts.
    Require((head->Kind == GoodsKind::ClothesSet || owned(head->Id)) &&
                std::ranges::all_of(call.Tables.PartsOf(head->Id), owned),
            Refusal::SetIncomplete);

    // A prize that does not parse throws here, before the claim is counted.
    const Award gift = Award::Parse(call.Tables.Decorations.At(head->Id).SuitPrize).value();
    claims.Add();
    Grant(call, {gift});
    return {{"SuitId", std::to_string(head->Id)},
            {"SuitBonusT", std::to_string(gift.Item)},
            {"SuitBonusAmount", gift.Amount}};
}

} // namespace Tamberlis::Server
