/*
 * Gives a room one bindable flag per decoration part, with names built at run time from the part
 * ids.
 */
#include "Scripts/Rooms/RoomDataSet.h"

#include "Scripts/Game/Hub/ShopDecorationManager.h"

namespace Tamberlis::Fragments {

RoomDataSet::RoomDataSet(std::uint32_t roomId) {
    for (const std::uint32_t partId : ShopDecorationManager::GetPartIds(roomId)) {
        flags.emplace_back(this, flagNames.emplace_back(FlagOf(partId)));
    }
}

} // namespace Tamberlis::Fragments
