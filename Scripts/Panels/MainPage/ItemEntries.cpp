/*
 * Builds the entries of the item pages from the inventory and the config tables. GroupsOf gives
 * the groups of a kind that hold at least one stack, and StacksOf the sorted stacks of one group.
 * Supplies show their remaining time and freshness, while clothes, rooms and parts show whether
 * they are in use.
 */
#include "Scripts/Panels/MainPage/ItemEntries.h"

#include <algorithm>
#include <set>

#include "Platform/Base/Clock.h"
#include "Platform/Base/Console.h"
#include "Platform/Base/Parse.h"
#include "Scripts/Config/ShopDecorationConfig.h"
#include "Scripts/Config/ShopItemsConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"

namespace Tamberlis::Panels::ItemEntries {
namespace {

/// The number of stacks that fills a group's bar.
constexpr int MAX_SINGLE_TYPE = 10;
/// It has a food's id, but is nothing to eat.
constexpr std::uint32_t UnlistedItem = 1500001;

bool IsListed(ItemKind kind, std::uint32_t id) {
    if (ItemId::IsMoney(id) || id == UnlistedItem) return false;
    return IsSupply(kind) ? ShopItemsConfig::GetConfig(id) != nullptr : ShopDecorationConfig::GetConfig(id) != nullptr;
}

Ref<Group> GroupEntry(ItemKind kind, const std::string& key) {
    const auto group = New<Group>();
    group->SpriteIconType = key;
    const auto stock = [&](Member<bool>& shown, Member<float>& fill) {
        shown = true;
        // Four stacks fill 0.4 of the bar. Clothes and rooms match none of the kinds below and get
        // no bar.
        fill = static_cast<float>(CountOf(key)) / MAX_SINGLE_TYPE;
    };
    if (kind == ItemKind::Food) stock(group->ActiveBgFood, group->SpriteFillFood);
    if (kind == ItemKind::Clean) stock(group->ActiveBgClean, group->SpriteFillClean);
    if (kind == ItemKind::Toys) stock(group->ActiveBgToy, group->SpriteFillToy);
    return group;
}

Ref<Stack> StackEntry(const IInventoryDataSet& stack, const auto& row) {
    const auto entry = New<Stack>();
    // Keeps the stack's own index with the entry, since sorting moves the entry to another
    // position.
    entry->CustomData = Object(stack.ArryIndex());
    entry->SpriteItemIcon = row.IconPath;
    entry->TextItenid = std::to_string(row.Id);
    entry->TextRarity = std::to_string(row.Rarity);
    // The mark is found by name, so rarity 3 looks for ActiveLine3. A rarity without such a member
    // leaves the entry unmarked.
    if (MemberBase* mark = entry->FindMember("ActiveLine" + entry->TextRarity())) mark->SetObject(true);
    return entry;
}

/// In its largest whole unit; empty once it has run out.
std::string RemainderText(TimeSpan left) {
    // Fractions are dropped: 90 minutes read 1h. A negative span passes all three tests and gives
    // the empty text.
    if (left.TotalHours() >= 1) return std::to_string(static_cast<std::int64_t>(left.TotalHours())) + "h";
    if (left.Minutes() >= 1) return std::to_string(left.Minutes()) + "m";
    return left.Seconds() >= 1 ? std::to_string(left.Seconds()) + "s" : "";
}

Ref<Stack> SupplyEntry(const IInventoryDataSet& stack) {
    const auto* row = ShopItemsConfig::GetConfig(stack.Id);
    if (!row) return nullptr;
    const auto entry = StackEntry(stack, *row);
    const TimeSpan left = stack.GetTime->AddSeconds(row->Conserve) - Clock::UtcNow();
    entry->TextRemainderTime = RemainderText(left);
    // The share of its shelf life that is left, in percent. With 5 of 10 hours to go it is 50,
    // hence yellow; an expired stack falls below 0 and is red.
    const double freshness = left.TotalSeconds() * 100 / row->Conserve;
    (freshness < 30   ? entry->ActiveItemBgRed
     : freshness < 60 ? entry->ActiveItemBgYellow
                      : entry->ActiveItemBgGreen) = true;
    return entry;
}

bool IsInUse(ItemKind kind, const IInventoryDataSet& stack) {
    if (kind == ItemKind::Clothes) {
        // Without the test for an empty id, clothes that no cat wears would match a current cat
        // that has no id.
        return !stack.CatObjId->empty() && stack.CatObjId() == DataSetManager::GetPetInfo(0)->ObjectId();
    }
    const std::uint32_t roomId = DataSetManager::MyUser()->SceneID;
    const auto room = DataSetManager::MyScene()->SceneInfo->ValueOr(roomId);
    // The room itself counts as in use, as do the parts placed in it. Without a record of the
    // current room nothing does.
    return room && (stack.Id == roomId || room->parts->Values().Contains(stack.Id));
}

Ref<Stack> DecorationEntry(ItemKind kind, const IInventoryDataSet& stack) {
    const auto* row = ShopDecorationConfig::GetConfig(stack.Id);
    if (!row) return nullptr;
    const auto entry = StackEntry(stack, *row);
    entry->ActiveUse = IsInUse(kind, stack);
    return entry;
}

} // namespace

int CountOf(const std::string& groupKey) {
    const auto stacks = DataSetManager::MyInventory()->InventoryInfo->ValueOr(groupKey);
    // Counts stacks, not the items in them.
    return stacks ? stacks->Count() : 0;
}

List<Ref<Group>> GroupsOf(ItemKind kind) {
    List<Ref<Group>> groups;
    std::set<std::string> seen;
    for (const std::uint32_t id : ConfigFunction::typeListInfo().ValueOr(static_cast<int>(kind))) {
        const std::string key = GroupKey(id);
        // Several ids can share a key, and the first that passes makes the group. The insert comes
        // last, so that an unlisted id doesn't use up the key for a listed one after it.
        if (IsListed(kind, id) && CountOf(key) > 0 && seen.insert(key).second) groups.push_back(GroupEntry(kind, key));
    }
    return groups;
}

List<Ref<Stack>> StacksOf(ItemKind kind, const std::string& groupKey) {
    List<Ref<Stack>> entries;
    // Expects a key that the inventory has, as those from GroupsOf do.
    for (const auto& stack : *DataSetManager::MyInventory()->InventoryInfo->At(groupKey)) {
        const auto entry = IsSupply(kind) ? SupplyEntry(*stack) : DecorationEntry(kind, *stack);
        const Severity missingRow = IsSupply(kind) ? Severity::Error : Severity::Info;
        // A stack whose config row is missing is logged and left out, and the rest still appear.
        if (entry)
            entries.push_back(entry);
        else
            Console::Write(missingRow, "ConfigInfoNotFind: " + std::to_string(stack->Id));
    }
    std::ranges::stable_sort(entries, {}, [](const Ref<Stack>& entry) {
        // Highest rarity first, then lowest id; rarity 5 with id 9 precedes rarity 3 with id 2.
        // Parsing makes 10 rank above 9, which as text it wouldn't. Equal stacks keep their
        // inventory order.
        return std::pair(-Parse<int>(entry->TextRarity), Parse<int>(entry->TextItenid));
    });
    return entries;
}

} // namespace Tamberlis::Panels::ItemEntries
