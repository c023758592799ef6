/*
 * Fills the exchange page with the shop's offers that the table lists for exchange, and switches
 * nothing on or off itself.
 */
#include "Scripts/Panels/ShopDecoration/ExchangePage.h"

#include "Scripts/Config/ShopItemsConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Panels/Shared/Shopping.h"

namespace Tamberlis::Panels {

void ExchangePage::ListItemsGenerate() {
    const auto offers = DataSetManager::ShopItems()->Items->ValueOr("1");
    if (!offers) return;
    List<Ref<ShopDataSet::ListItemArrayElement>> cells;
    for (const auto& offer : *offers) {
        if (!ShopItemsConfig::ExchangeItem().Contains(offer->Id)) continue;
        // An offer without a table row gives null and is passed over.
        if (const auto cell = OfferCell(offer)) cells.push_back(cell);
    }
    // Assigned once, when all cells are ready.
    view->ListItems = cells;
}

// Follows the table's order; the list is empty when no row fits.
List<std::uint32_t> ExchangePage::GetListInfoFromConfig(int type) {
    List<std::uint32_t> ids;
    for (const ShopItemsConfig& row : ShopItemsConfig::All()) {
        if (ItemId::Kind(row.Id) == type && !ItemId::IsMoney(row.Id)) ids.push_back(row.Id);
    }
    return ids;
}

} // namespace Tamberlis::Panels
