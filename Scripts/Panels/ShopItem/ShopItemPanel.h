#pragma once

#include "Scripts/Config/ConfigFunction.h"
#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/Shared/ShopPager.h"

namespace Tamberlis::Panels {

struct ShopItemDataSet : ShopDataSet {
    /// The ShopItemType of the lit tab.
    Member<int> Tab{this, "Tab"};
    Reference<Transform> GuideQuit{this, "GuideQuit"};
};

/// The supplies shop: food, cleaning things and toys, six to a page, with what the cat wants first.
class ShopItemPanel : public Panel<ShopItemDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::ShopItem, PanelType::Widget};
    enum class PanelEventId {
        Close = 1000,
        ShowRightPage = 1001,
        ShowFoodPage = 1011,
        ShowCleanPage = 1012,
        ShowToysPage = 1013,
        ScrollClampIndexChange = 1020,
        ShowItemInfoPage = 1021,
        ScrollDragBegin = 1026,
        ScrollDrag = 1027,
        ScrollDragEnd = 1028,
        ScrollAreaDragEnd = 1031,
        PointPress = 1041,
    };

    PanelEventCollection PanelEvents() override;

private:
    using ShopItemType = ConfigFunction::ShopItemType;

    void RegisterEvents() override;
    void OnShow(const Object& param) override;
    void OnClose() override { pager.StopGliding(); }

    void FundMoneyShopBind();
    void ShowTab(ShopItemType type);
    /// Opens that tab at its first page.
    void ItemListGenerate(ShopItemType type);
    void ListItemsGenerate();
    void ShowItemInfoPage(const PanelEvent& event);
    void ShowRightPage();

    ShopItemType listType = ShopItemType::Food;
    ShopPager pager{DataSet};
};

} // namespace Tamberlis::Panels
