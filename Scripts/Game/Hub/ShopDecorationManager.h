#pragma once

#include <cstdint>

#include "Platform/Base/List.h"
#include "Platform/Base/OrderedMap.h"

namespace Tamberlis::inline Logic {

/// Which parts belong to which room: in the decoration table, the rows that follow a room's own.
/// It is built at its first use, which must come after the tables are loaded.
class ShopDecorationManager {
public:
    ShopDecorationManager() { Load(); }

    /// These two throw KeyNotFound for an id that is not a part, or not a room.
    static uint32_t GetBackgroundIdByPartId(uint32_t partId);
    static const List<uint32_t>& GetPartIds(uint32_t backgroundId);
    static const List<uint32_t>& GetAllBackgroundIds();
    static bool IsBackground(uint32_t id);

private:
    void Load();

    List<uint32_t> backgroundIds;
    OrderedMap<uint32_t, List<uint32_t>> backgroundPartIds;
    OrderedMap<uint32_t, uint32_t> backgroundPartIdMap;
};

} // namespace Tamberlis::inline Logic
