#include "Scripts/Game/Hub/ShopDecorationManager.h"

#include "Platform/Base/RunState.h"
#include "Scripts/Config/ShopDecorationConfig.h"

namespace Tamberlis::inline Logic {

uint32_t ShopDecorationManager::GetBackgroundIdByPartId(uint32_t partId) {
    return RunState<ShopDecorationManager>().backgroundPartIdMap.At(partId);
}

const List<uint32_t>& ShopDecorationManager::GetPartIds(uint32_t backgroundId) {
    return RunState<ShopDecorationManager>().backgroundPartIds.At(backgroundId);
}

const List<uint32_t>& ShopDecorationManager::GetAllBackgroundIds() {
    return RunState<ShopDecorationManager>().backgroundIds;
}

bool ShopDecorationManager::IsBackground(uint32_t id) {
    return RunState<ShopDecorationManager>().backgroundPartIds.Contains(id);
}

void ShopDecorationManager::Load() {
    for (const auto& row : ShopDecorationConfig::All()) {
        if (row.PartsTypo == ShopDecorationConfig::PartsTypoType::Bg) {
            backgroundPartIds.Add(row.Id, {});
            backgroundIds.push_back(row.Id);
        } else if (!backgroundIds.empty()) {
            backgroundPartIdMap.Add(row.Id, backgroundIds.back());
            backgroundPartIds.At(backgroundIds.back()).push_back(row.Id);
        }
    }
}

} // namespace Tamberlis::inline Logic
