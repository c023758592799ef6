/*
 * Turns inventory stacks and shop offers into text and cells for the selling screens, and carries
 * an item's id from a cell to the purchase prompt.
 */
#include "Scripts/Panels/Shared/Shopping.h"

#include "Platform/Base/Format.h"
#include "Scripts/Config/ShopItemsConfig.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/PanelId.h"

namespace Tamberlis::Panels {

void ShowBalance(Member<std::string>& text, const Ref<IInventoryDataSet>& stack) {
    text.SetObject(stack ? Object(ToText(stack->Amount())) : Object());
}

Ref<ShopDataSet::ListItemArrayElement> OfferCell(const Ref<IItemDataSet>& offer) {
    const ShopItemsConfig* row = offer ? ShopItemsConfig::GetConfig(offer->Id) : nullptr;
    if (!row) return nullptr;
    const auto cell = New<ShopDataSet::ListItemArrayElement>();
    // ItemIdOf reads this id back when the cell is pressed.
    cell->CustomData = Object(offer->Id());
    cell->SpriteIcon = row->IconPath;
    cell->TextItemName = offer->Name();
    cell->TextPrice = ToText(offer->Price());
    return cell;
}

std::uint32_t ItemIdOf(const UIDataSet& cell) {
    return cell.CustomData->HasValue() ? cell.CustomData->As<std::uint32_t>() : 0;
}

void ShowPurchasePrompt(int fromPanel, std::uint32_t itemId) {
    // Screen and item travel as one string: panel 12 and item 3004 give "12_3004".
    PanelManager::Show(PanelId::ShopPrompt, Format("{0}_{1}", fromPanel, itemId));
}

} // namespace Tamberlis::Panels
