#pragma once

#include <map>

#include "Scripts/Config/AssetsConfig.h"
#include "Scripts/Config/BookkeepingLabelConfig.h"
#include "Scripts/Config/ItemId.h"
#include "Scripts/Config/ShopCatsConfig.h"
#include "Scripts/Config/ShopDecorationConfig.h"
#include "Scripts/Config/ShopItemsConfig.h"
#include "Scripts/Config/StickersConfig.h"
#include "Server/Award.h"

namespace Tamberlis::Server {

constexpr uint32_t Fund = 1000001;
constexpr uint32_t CatMoney = 1000002;
constexpr uint32_t Tickets = 1000005;

enum class GoodsKind { Currency, Exchange, Supply, Cat, ClothesSet, Clothes, Room, RoomPart };

/// What the server knows of an item, whichever table its row is in.
struct Goods {
    uint32_t Id = 0;
    GoodsKind Kind = GoodsKind::Currency;
    std::string Name;
    Award Price;
    bool OnSale = false;
    /// The currency that it turns into: an exchange item always, a cat or decoration when it is already owned.
    Award Worth;

    /// Whether an account can hold only one.
    bool IsUnique() const { return Kind >= GoodsKind::Cat; }
};

/// The server's own copy of the config tables, read from the app's files.
class Catalog {
public:
    Catalog();

    ConfigTable<AssetsConfig> Assets;
    ConfigTable<BookkeepingLabelConfig> Labels;
    ConfigTable<ShopCatsConfig> Cats;
    ConfigTable<ShopDecorationConfig> Decorations;
    ConfigTable<ShopItemsConfig> Items;
    ConfigTable<StickersConfig> Stickers;

    /// Every item, in the order of the tables.
    const std::vector<Goods>& AllGoods() const { return goods; }
    const Goods* Find(uint32_t id) const;
    /// The item, which must exist.
    const Goods& At(uint32_t id) const { return goods[indexOf.at(id)]; }
    bool Is(uint32_t id, GoodsKind kind) const { return Find(id) && At(id).Kind == kind; }
    /// The parts of a clothes set or room, without the head.
    std::vector<uint32_t> PartsOf(uint32_t head) const;
    int32_t SlotOf(uint32_t decoration) const { return static_cast<int32_t>(Decorations.At(decoration).PartsTypo); }

private:
    void Add(Goods item);

    std::vector<Goods> goods;
    std::map<uint32_t, size_t> indexOf;
};

} // namespace Tamberlis::Server
