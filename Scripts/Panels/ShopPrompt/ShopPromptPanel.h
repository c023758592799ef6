#pragma once

#include <cstdint>
#include <string>

#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Data/Shop.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/ShopPrompt/ShopPromptDataSet.h"

namespace Tamberlis::Panels {

/// Asks before every purchase, and sends it if limit and balance allow. Its parameter is "<opening panel>_<item id>".
/// It closes again at once for an item that is not on sale.
class ShopPromptPanel : public Panel<ShopPromptDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::ShopPrompt, PanelType::Widget};
    enum class PanelEventId { Close = 1000, Sure = 1001, ExchangeSure = 1002, ExchangeInputChange = 1003 };

    PanelEventCollection PanelEvents() override;

private:
    void OnShow(const Object& param) override;

    /// Shows the item's picture and description, and tells whether it has a row that gives them.
    bool ShowLooks();
    void ShowItemInfoPage(const IItemDataSet& offer);
    void ShowPrice(std::uint32_t currency);
    void PromptBtnSure();

    void ShowExchangeInfoPage();
    void ExchangeInputChange(const std::string& text);
    void ExchangeSure();

    std::uint32_t paneltype = 0;
    std::uint32_t itemId = 0;
    int price = 0;
    /// What the user held of the item's currency when the form opened.
    int money = 0;
    /// The price of the last valid quantity.
    std::int64_t total = 0;
};

} // namespace Tamberlis::Panels
