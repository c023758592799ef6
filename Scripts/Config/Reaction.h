#pragma once

#include <string_view>

#include "Scripts/Config/ShopCatsConfig.h"
#include "Scripts/Config/ShopItemsConfig.h"

namespace Tamberlis::inline Config {

enum class Taste { Normal, Like, Dislike, Special };

/// How a cat takes a supply: the one of the item's four sets of columns that its taste selects.
struct Reaction {
    Taste Kind = Taste::Normal;
    uint32_t Spine = 0;
    int32_t Drop = 0;
    int32_t Hungry = 0;
    int32_t Clean = 0;
    int32_t Mood = 0;

    /// `favoriteItem` is the id that the cat wishes for, as text. Without a cat the reaction is the normal one.
    static Reaction To(const ShopItemsConfig& item, const ShopCatsConfig* cat, std::string_view favoriteItem);
};

} // namespace Tamberlis::inline Config
