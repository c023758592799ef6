#pragma once

#include <cstdint>

#include "Platform/Base/List.h"
#include "Platform/Base/OrderedMap.h"

namespace Tamberlis::inline Config {

/// The ids of the three shop tables grouped by kind and by set, in table order. The groups are built at the first
/// use, which must come after the tables have loaded.
class ConfigFunction {
public:
    /// The first digit of an item id.
    enum class ShopItemType : int32_t { Food = 1, Clean = 2, Toys = 3, Cats = 7, Clothes = 8, Background = 9 };

    /// By first digit: the supplies, the cats, and the heads of the clothes sets and rooms.
    static const OrderedMap<int32_t, List<uint32_t>>& typeListInfo();
    /// The parts of each clothes set, by its head.
    static const OrderedMap<uint32_t, List<uint32_t>>& clothesInfo();
    /// The parts of each room.
    static const OrderedMap<uint32_t, List<uint32_t>>& bgInfo();
};

} // namespace Tamberlis::inline Config
