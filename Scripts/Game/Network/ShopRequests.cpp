/*
 * Fetches the shop's offers and the player's stacks, and sends purchases and item uses. A purchase
 * is booked locally as soon as the server accepts it: first what it brought, then what it cost. An
 * inventory pull that is not awaited follows, and the shop events go out without waiting for its
 * result. Refused requests end early with false or null, or leave the stored lists alone.
 */
#include <fmt/format.h>

#include "Platform/Base/Console.h"
#include "Scripts/Config/ItemId.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Data/DataSetFactory.h"
#include "Scripts/Game/Network/Request.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/Prompts.h"

namespace Tamberlis::inline Logic {
namespace {

constexpr int PurchasedTip = 31;

// Each row is read by position as id, number and bought number: {501, 3, 1} becomes Id 501, Num 3
// and BuyNum 1. Rows with fewer than three values are skipped, since reading them would run past
// their end.
SharedList<Ref<IItemNumberDataSet>> MakeCounters(const List<List<int>>& rows) {
    auto counters = New<List<Ref<IItemNumberDataSet>>>();
    for (const auto& row : rows) {
        if (row.Count() < 3) continue;
        const auto& counter = counters->emplace_back(DataSetFactory::Instantiate<IItemNumberDataSet>());
        counter->Id = static_cast<uint32_t>(row[0]);
        counter->Num = row[1];
        counter->BuyNum = row[2];
    }
    return counters;
}

/// Books what a purchase brought, until the pulls that follow it bring the server's own figures.
void Receive(uint32_t id, const BuyItemResponse& reply, const HttpResponse& result) {
    // The cases exclude each other and are tried in this order, so a reply with an amount is
    // booked as currency even if it also has an object id. A reply that fits none of them books
    // nothing.
    if (reply.Amount != 0) {
        DataSetManager::BuySeparate(reply.Separate, reply.Amount);
    } else if (reply.ObjectId) {
        // The typed reply lacks the shape of a cat, so the raw body is read again as one. It is
        // filed under the bought id and replaces an entry already there.
        const auto cat = Request::Reread<IPetDataSet>(result);
        (*DataSetManager::MyCat()->PetInfo)[id] = cat;
        NetworkManager::PullCats().Forget();
    } else if (reply.NumAcc != 0) {
        const auto stack = Request::Reread<IInventoryDataSet>(result);
        // The stack joins the group that its own id falls in, not the id that was bought.
        ListUnder(*DataSetManager::MyInventory()->InventoryInfo, GroupKey(stack->Id)).push_back(stack);
        Prompts::ShowTip(PurchasedTip);
    }
}

void Pay(uint32_t id, int num) {
    DataSetManager::ShopItemCanBuyReduce(id);
    if (const auto offer = DataSetManager::GetShopItemInfo(id)) {
        // The price is widened to a signed 64-bit number before it is negated and multiplied, so a
        // price of 30 and a count of 2 books -60. Without a matching offer no money is booked.
        DataSetManager::BuySeparate(offer->MoneyType, -int64_t{offer->Price} * num);
    }
}

} // namespace

Task<> NetworkManager::PullShopItems() {
    const auto reply = co_await Request::Ask<PullShopItemResponse>("pullShopItems");
    if (!reply) co_return;
    // This check comes before the clearing below, so an incomplete reply throws while the old
    // counters are still intact.
    if (!reply->Dic || !reply->Arr) throw JsonFailure("The shop's reply lacks its counters or its offers");
    auto& counters = *DataSetManager::ShopItems()->ItemsNumber;
    counters.clear();
    for (const auto& [group, rows] : *reply->Dic) counters.Add(group, MakeCounters(rows));
    DataSetManager::ShopItemResort(*reply->Arr);
}

Task<> NetworkManager::PullSuit() {
    const auto claimed = co_await Request::AskList<std::string>("pullSuit");
    if (claimed) DataSetManager::ShopItems()->ReachSuitIDS = claimed;
}

Task<> NetworkManager::PullInventory() {
    const auto stacks = co_await Request::AskList<Ref<IInventoryDataSet>>("pullInventory");
    if (stacks) DataSetManager::InventoryResort(*stacks);
}

// The raw result is kept next to the parsed reply because Receive may have to read the body again
// as a cat or a stack.
Task<bool> NetworkManager::BuyItem(uint32_t id, int num) {
    const auto result = co_await Request::Post("shopBuy", {{"a", id}, {"b", num}});
    const auto reply = Request::Accepted<BuyItemResponse>(result);
    if (!reply) co_return false;
    Receive(id, *reply, result);
    Pay(id, num);
    PullInventory().Forget();
    EventManager::Send(PanelEventHandlerId::ShopDecorationListRefresh, reply);
    EventManager::Send(PanelEventHandlerId::ShopItemListRefresh);
    EventManager::Send(PanelEventHandlerId::OnShopItemChange);
    co_return true;
}

Task<bool> NetworkManager::ConsumeItem(uint32_t id, int index, std::optional<std::string> CatEat) {
    Console::Log(fmt::format("使用物品id={} index={} CatEat={}", id, index, CatEat.value_or("")));
    // An empty CatEat drops the field. A missing one is not equal to the empty string, so it takes
    // the second form and is passed on without a value.
    const auto pairs = CatEat == "" ? Request::Pairs{{"Id", id}, {"a", index}}
                                    : Request::Pairs{{"a", index}, {"Id", id}, {"CatEat", CatEat}};
    const auto result = co_await Request::Post("consumeItem", pairs);
    // This runs before the reply is checked, so the inventory is pulled even when the use was
    // refused.
    PullInventory().Forget();
    const auto reply = Request::Accepted<ConsumeItemResponse>(result);
    if (!reply) co_return false;
    // The first character of the id picks the event: "8012" raises ChangeCatClothes and "3005"
    // raises CatUseItem. Both carry the reply.
    const bool isClothes = reply->ID.starts_with('8');
    EventManager::Send(isClothes ? PanelEventHandlerId::ChangeCatClothes : PanelEventHandlerId::CatUseItem, reply);
    co_return true;
}

Task<Ref<OnAwardSuit>> NetworkManager::AwardSuit(int id) {
    return Request::Ask<OnAwardSuit>("awardSuit", {{"a", id}});
}

// Being accepted is the whole answer; the content of the reply is not looked at.
Task<bool> NetworkManager::CouldDoAction(std::string actionid) {
    co_return co_await Request::Ask<PassResponse>("couldDoAction", {{"a", actionid}}) != nullptr;
}

// Type and count travel in one field, so 5 and 100 are sent as "5,100". The inventory pull is
// handed over and starts only on acceptance.
Task<bool> NetworkManager::TestGetItem(uint32_t type, uint32_t num) {
    return Request::Command("whatthefuckkk", {{"a", fmt::format("{},{}", type, num)}}, PullInventory);
}

} // namespace Tamberlis::inline Logic
