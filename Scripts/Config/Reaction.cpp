/*
 * Picks one of an item's four column sets by testing the cat's wish, likes and dislikes in turn,
 * with the normal set as the fallback.
 */
#include "Scripts/Config/Reaction.h"

namespace Tamberlis::inline Config {

Reaction Reaction::To(const ShopItemsConfig& item, const ShopCatsConfig* cat, std::string_view favoriteItem) {
    // Tested first, so a wished item gives the special set even when the cat dislikes it; an empty
    // wish matches no item.
    if (favoriteItem == std::to_string(item.Id)) {
        return {Taste::Special,      item.Special_Spine, item.Special_Drop,
                item.Special_Hungry, item.Special_Clean, item.Special_Mood};
    }
    // An item in both lists counts as liked.
    if (cat && cat->Likes.Contains(item.Id)) {
        return {Taste::Like, item.Like_Spine, item.Like_Drop, item.Like_Hungry, item.Like_Clean, item.Like_Mood};
    }
    if (cat && cat->Dislikes.Contains(item.Id)) {
        return {Taste::Dislike,      item.Dislike_Spine, item.Dislike_Drop,
                item.Dislike_Hungry, item.Dislike_Clean, item.Dislike_Mood};
    }
    return {Taste::Normal,      item.Normal_Spine, item.Normal_Drop,
            item.Normal_Hungry, item.Normal_Clean, item.Normal_Mood};
}

} // namespace Tamberlis::inline Config
