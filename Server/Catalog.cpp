/*
 * Loads the config tables and flattens the rows of items, cats and decorations into one list of
 * Goods with an index by id. The ToGoods overloads settle kind, price, sale and worth for each
 * table, so callers need not know where an item came from. The tables must be loaded before their
 * rows are added.
 */
#include "Server/Catalog.h"

namespace Tamberlis::Server {

namespace {

/// The money enums of all three tables count the currencies in the order of their ids.
uint32_t CurrencyId(auto money) {
    // An enum value of 0 gives Fund, and 1 gives CatMoney.
    return Fund + static_cast<uint32_t>(money);
}

Goods ToGoods(const ShopItemsConfig& row) {
    const auto kind = row.Id <= Tickets         ? GoodsKind::Currency
                      : ItemId::IsMoney(row.Id) ? GoodsKind::Exchange
                                                : GoodsKind::Supply;
    const Award price{CurrencyId(row.Money), row.Price};
    return {row.Id, kind, row.Name, price, kind != GoodsKind::Currency, {CurrencyId(row.Separate), row.Amount}};
}

Goods ToGoods(const ShopCatsConfig& row) {
    const bool onSale = row.CurrencyTypo != ShopCatsConfig::CurrencyTypoType::Luckydraw;
    // A cat from the lucky draw is not on sale, but still needs a currency for its worth. Half the
    // price is rounded down, so 25 gives 12.
    const Award price{onSale ? CurrencyId(row.CurrencyTypo) : CatMoney, row.Price};
    return {row.Id, GoodsKind::Cat, row.Name, price, onSale, {price.Item, row.Price / 2}};
}

Goods ToGoods(const ShopDecorationConfig& row) {
    // The head of a set is the row whose id is its own set head. A clothes set is not sold as a
    // whole, whereas a room is.
    const bool head = row.Id == ItemId::SetHead(row.Id);
    const auto kind = ItemId::Kind(row.Id) == 8 ? (head ? GoodsKind::ClothesSet : GoodsKind::Clothes)
                                                : (head ? GoodsKind::Room : GoodsKind::RoomPart);
    const Award price{CurrencyId(row.Money), row.Price};
    return {row.Id, kind, row.Name, price, kind != GoodsKind::ClothesSet, {CurrencyId(row.SeperateTypo), row.Amount}};
}

} // namespace

Catalog::Catalog() {
    Assets.Load();
    Labels.Load();
    Cats.Load();
    Decorations.Load();
    Items.Load();
    Stickers.Load();
    for (const auto& row : Items.Rows()) Add(ToGoods(row));
    for (const auto& row : Cats.Rows()) Add(ToGoods(row));
    for (const auto& row : Decorations.Rows()) Add(ToGoods(row));
}

const Goods* Catalog::Find(uint32_t id) const {
    // The pointer stays valid because the list grows only in the constructor.
    return indexOf.contains(id) ? &At(id) : nullptr;
}

std::vector<uint32_t> Catalog::PartsOf(uint32_t head) const {
    std::vector<uint32_t> parts;
    for (const auto& row : Decorations.Rows()) {
        if (ItemId::SetHead(row.Id) == head && row.Id != head) parts.push_back(row.Id);
    }
    return parts;
}

void Catalog::Add(Goods item) {
    // The size before the push is the new item's position. If an id came twice, the index would
    // keep the first.
    indexOf.emplace(item.Id, goods.size());
    goods.push_back(std::move(item));
}

} // namespace Tamberlis::Server
