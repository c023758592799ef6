#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "Platform/Base/Console.h"
#include "Scripts/Config/ItemId.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/Prompts.h"

namespace Tamberlis::inline Logic {
namespace {

using Event = PanelEventHandlerId;

struct Purse {
    uint32_t Id;
    Field<Ref<IInventoryDataSet>> IInventoriesDataSet::* Member;
    List<int> Events;

    auto& Stack() const { return (*DataSetManager::MyInventory()).*Member; }
};

const Purse* FindCurrency(uint32_t id) {
    static const Purse currencies[] = {
        {DataSetManager::Fund,
         &IInventoriesDataSet::MiaoMoney,
         {Event::FundMoneyBind, Event::FundMoneyShopBind, Event::FundMoneyShop2Bind}},
        {DataSetManager::CatMoney, &IInventoriesDataSet::CatMoney, {Event::CatMoneyBind}},
        {DataSetManager::ClothesMoney, &IInventoriesDataSet::ClothesMoney, {Event::ClothesMoneyBind}},
        {DataSetManager::BgMoney, &IInventoriesDataSet::BgMoney, {Event::BgMoneyBind}},
        {DataSetManager::LotteryMoney, &IInventoriesDataSet::LotteryMoney, {Event::LotteryMoneyBind}},
    };
    const auto* found = std::ranges::find(currencies, id, &Purse::Id);
    return found == std::end(currencies) ? nullptr : found;
}

Ref<IInventoryDataSet> CurrencyStack(uint32_t id) {
    const auto* currency = FindCurrency(id);
    return currency ? currency->Stack()() : nullptr;
}

/// Where the offer of an item is listed.
struct Shelf {
    SharedMap<std::string, SharedList<Ref<IItemDataSet>>> Groups;
    std::string Key;
};

std::optional<Shelf> ShelfOf(uint32_t id) {
    const auto& shop = *DataSetManager::ShopItems();
    const auto kind = ItemId::Kind(id);
    if (kind == 8) return Shelf{shop.Clothes, GroupKey(id)};
    if (kind == 9) return Shelf{shop.Backgrounds, GroupKey(id)};
    if (kind == 1 || kind == 2 || kind == 3 || kind == 7) return Shelf{shop.Items, std::to_string(kind)};
    return std::nullopt;
}

SharedList<Ref<IItemNumberDataSet>> CountersOf(uint32_t id) {
    const auto kind = ItemId::Kind(id);
    const bool isSupply = kind == 1 || kind == 2 || kind == 3;
    return isSupply ? DataSetManager::ShopItems()->ItemsNumber->ValueOr(std::to_string(kind) + "00") : nullptr;
}

template <class T>
Ref<T> FindById(const SharedList<Ref<T>>& items, uint32_t id) {
    if (!items) return nullptr;
    const auto found = std::ranges::find(*items, id, [](const auto& item) { return item->Id(); });
    return found == items->end() ? nullptr : *found;
}

Ref<IInventoryDataSet> FindStack(uint32_t id) {
    return FindById(DataSetManager::MyInventory()->InventoryInfo->ValueOr(GroupKey(id)), id);
}

bool CheckId(uint32_t id) {
    const bool hasGroup = id >= 1000;
    if (!hasGroup) Console::Warn(fmt::format("Skipped an item whose id is too short: {}", id));
    return hasGroup;
}

void AddWithinRange(Member<int>& count, int64_t amount) {
    using Limits = std::numeric_limits<int>;
    count = static_cast<int>(std::clamp<int64_t>(count() + amount, Limits::min(), Limits::max()));
}

} // namespace

void DataSetManager::ShopItemResort(const List<Ref<IItemDataSet>>& items) {
    ShopItems()->Backgrounds->clear();
    ShopItems()->Items->clear();
    ShopItems()->Clothes->clear();
    for (const auto& item : items) {
        const auto shelf = ShelfOf(item->Id);
        if (CheckId(item->Id) && shelf) ListUnder(*shelf->Groups, shelf->Key).push_back(item);
    }
}

Ref<IItemDataSet> DataSetManager::GetShopItemInfo(uint32_t id) {
    const auto shelf = ShelfOf(id);
    return shelf ? FindById(shelf->Groups->ValueOr(shelf->Key), id) : nullptr;
}

Ref<IItemNumberDataSet> DataSetManager::GetItemInfo(uint32_t id) {
    return FindById(CountersOf(id), id);
}

void DataSetManager::ShopItemCanBuyReduce(uint32_t id) {
    const auto counters = CountersOf(id);
    if (!counters) return;
    for (const auto& counter : *counters) {
        if (counter->Id == id) AddWithinRange(counter->BuyNum, 1);
    }
}

void DataSetManager::InventoryResort(const List<Ref<IInventoryDataSet>>& items) {
    const auto groups = MyInventory()->InventoryInfo();
    groups->clear();
    for (int index = 0; index < items.Count(); ++index) {
        const auto& stack = items[index];
        if (const auto* currency = FindCurrency(stack->Id)) {
            currency->Stack() = stack;
            for (const int event : currency->Events) EventManager::Send(event);
        } else if (CheckId(stack->Id) && !ItemId::IsMoney(stack->Id)) {
            stack->ArryIndex = index + 1;
            ListUnder(*groups, GroupKey(stack->Id)).push_back(stack);
        }
    }
    EventManager::Send(Event::ItemChange);
}

int DataSetManager::GetBalance(uint32_t id) {
    const auto stack = CurrencyStack(id);
    return stack ? stack->Amount() : 0;
}

void DataSetManager::BuySeparate(uint32_t id, int64_t amount) {
    const auto stack = CurrencyStack(id);
    if (!stack) return;
    AddWithinRange(stack->Amount, amount);
    AddWithinRange(stack->AccAmount, amount);
}

bool DataSetManager::IsItemHas(uint32_t id) {
    return FindStack(id) != nullptr;
}

int DataSetManager::GetBackpackIndex(uint32_t id) {
    const auto stack = FindStack(id);
    return stack ? stack->ArryIndex() : 0;
}

void DataSetManager::BuyItem(uint32_t id) {
    NetworkManager::BuyItem(id, 1).Forget();
}

void DataSetManager::GetLuckyHearten(uint32_t id, int amount, PromptType type) {
    LuckyDraw()->LuckyDrawAward = New<AwardList>(AwardList{MakeAward(id, amount)});
    Prompts::ShowReward(type);
}

} // namespace Tamberlis::inline Logic
