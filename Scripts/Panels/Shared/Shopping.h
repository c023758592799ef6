#pragma once

#include <cstdint>
#include <string>

#include "Scripts/Data/Shop.h"
#include "Scripts/Panels/Shared/ShopDataSet.h"

// What the screens that sell something share.
namespace Tamberlis::Panels {

/// Writes how much of a currency is held, or no text when the inventory has not listed it.
void ShowBalance(Member<std::string>& text, const Ref<IInventoryDataSet>& stack);

/// The cell for an offer of supplies or of a currency; null when the offer or its table row is missing.
Ref<ShopDataSet::ListItemArrayElement> OfferCell(const Ref<IItemDataSet>& offer);

/// The id of the item that a card or cell shows; 0 for one that only fills up a page.
std::uint32_t ItemIdOf(const UIDataSet& cell);

/// Opens the purchase prompt for the item, on behalf of that screen.
void ShowPurchasePrompt(int fromPanel, std::uint32_t itemId);

} // namespace Tamberlis::Panels
