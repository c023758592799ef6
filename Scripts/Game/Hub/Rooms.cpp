#include <utility>

#include <fmt/format.h>

#include "Platform/Base/Console.h"
#include "Platform/Base/Random.h"
#include "Scripts/Config/ItemId.h"
#include "Scripts/Config/ShopDecorationConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Hub/ShopDecorationManager.h"
#include "Scripts/Game/Network/NetworkManager.h"

namespace Tamberlis::inline Logic {
namespace {

using Slot = ShopDecorationConfig::PartsTypoType;

/// One owned part for each slot of the room, at random.
List<uint32_t> PickParts(uint32_t roomId) {
    const auto group = DataSetManager::MyInventory()->InventoryInfo->ValueOr(GroupKey(roomId));
    if (!group) return {};
    auto owned = *group;
    OrderedMap<Slot, uint32_t> picks;
    for (const auto& stack : DataSetManager::ListRandom(owned)) {
        const auto* row = ShopDecorationConfig::GetConfig(stack->Id);
        if (row && row->PartsTypo != Slot::Bg && !picks.Contains(row->PartsTypo)) picks.Add(row->PartsTypo, row->Id);
    }
    return picks.Values();
}

List<uint32_t> PlacedParts() {
    const auto room = DataSetManager::MyScene()->SceneInfo->ValueOr(DataSetManager::MyUser()->SceneID);
    return room ? room->parts->Values() : List<uint32_t>();
}

void LogParts(std::string line, const List<uint32_t>& parts) {
    for (const auto part : parts) line += fmt::format("={}", part);
    Console::Log(line);
}

} // namespace

Ref<IPartsDataSet> DataSetManager::GetPartsInfo(uint32_t id) {
    const auto roomId =
        ShopDecorationManager::IsBackground(id) ? id : ShopDecorationManager::GetBackgroundIdByPartId(id);
    return MyScene()->SceneInfo->ValueOr(roomId);
}

void DataSetManager::SetBgAssembly(uint32_t roomId) {
    const auto placed = PlacedParts();
    for (const auto part : placed) NetworkManager::ChangeDecoration(0, part, false).Forget();
    LogParts("移除场景部件 =", placed);
    const auto picks = PickParts(roomId);
    for (const auto part : picks) NetworkManager::ChangeDecoration(part, 0, false).Forget();
    LogParts("添加场景部件 =", picks);
    NetworkManager::ChangeScene(roomId).Forget();
}

List<Ref<IInventoryDataSet>>& DataSetManager::ListRandom(List<Ref<IInventoryDataSet>>& list) {
    // Each position takes one of the stacks not yet placed, so every order is as likely as any other.
    for (int index = 0; index < list.Count() - 1; ++index) list[index].swap(list[Random::Range(index, list.Count())]);
    return list;
}

} // namespace Tamberlis::inline Logic
