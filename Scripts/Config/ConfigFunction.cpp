/*
 * Sorts the ids of the shop tables into lists by first digit and into decoration sets by head id.
 * Constructing `ShopGroups` does all the work, in one pass per table. The three accessors return
 * references into the object that `RunState` hands out.
 */
#include "Scripts/Config/ConfigFunction.h"

#include "Scripts/Config/ItemId.h"
#include "Scripts/Config/ShopCatsConfig.h"
#include "Scripts/Config/ShopDecorationConfig.h"
#include "Scripts/Config/ShopItemsConfig.h"

namespace Tamberlis::inline Config {

namespace {

struct ShopGroups {
    using Sets = OrderedMap<uint32_t, List<uint32_t>>;

    ShopGroups() { ShopConfigResort(); }

    void ShopConfigResort() {
        // Every kind gets its list first, so that `AddToKind` has one to append to and a kind
        // without rows reads as an empty list.
        for (const int32_t kind : {1, 2, 3, 7, 8, 9}) Kinds.Add(kind, {});
        for (const auto& item : ShopItemsConfig::All()) {
            // Money ids start with 1000, so their first digit would otherwise list them among the
            // food.
            if (!ItemId::IsMoney(item.Id)) AddToKind(item.Id);
        }
        for (const auto& cat : ShopCatsConfig::All()) AddToKind(cat.Id);
        for (const auto& decoration : ShopDecorationConfig::All()) AddDecoration(decoration.Id);
    }

    void AddToKind(uint32_t id) { Kinds.At(ItemId::Kind(id)).push_back(id); }

    void AddDecoration(uint32_t id) {
        const int32_t kind = ItemId::Kind(id);
        Sets* sets = kind == 8 ? &Clothes : kind == 9 ? &Rooms : nullptr;
        if (std::to_string(id).ends_with("0101")) {
            AddToKind(id);
            if (!sets) throw Failure("ConfigInfoInitError: no such type " + std::to_string(kind));
            sets->Add(id, {});
        } else {
            if (!sets) throw Failure("ConfigInfoInitError: can't find " + std::to_string(id));
            // A head row must come before its parts in the table, since only the head adds the
            // entry looked up here: 80010203 goes to the list of 80010101.
            sets->At(ItemId::SetHead(id)).push_back(id);
        }
    }

    OrderedMap<int32_t, List<uint32_t>> Kinds;
    Sets Clothes;
    Sets Rooms;
};

} // namespace

const OrderedMap<int32_t, List<uint32_t>>& ConfigFunction::typeListInfo() {
    return RunState<ShopGroups>().Kinds;
}

const OrderedMap<uint32_t, List<uint32_t>>& ConfigFunction::clothesInfo() {
    return RunState<ShopGroups>().Clothes;
}

const OrderedMap<uint32_t, List<uint32_t>>& ConfigFunction::bgInfo() {
    return RunState<ShopGroups>().Rooms;
}

} // namespace Tamberlis::inline Config
