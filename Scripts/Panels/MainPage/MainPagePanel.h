#pragma once

#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Data/Pets.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/MainPage/CatCare.h"
#include "Scripts/Panels/MainPage/CatGauges.h"
#include "Scripts/Panels/MainPage/Furnishing.h"
#include "Scripts/Panels/MainPage/MainPageGuide.h"

namespace Tamberlis::inline Logic {
struct ConsumeItemResponse;
}

namespace Tamberlis::Panels {

/// The controls over the cat's home: the ways to the other screens, and the item widget, a drawer in which the user
/// looks after the cat.
class MainPagePanel : public Panel<MainPageDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::MainPage, PanelType::Widget};
    enum class PanelEventId {
        Close = 1000,
        ShowItemsWidget = 1001,
        ShowLuckyDraw = 1002,
        ShowStat = 1003,
        ShowAddBill = 1004,
        ShowStore = 1005,
        ShowSetting = 1007,
        CloseItemTips = 1008,
        CloseItemsWidget = 1011,
        ShowToysItemsPage = 1012,
        ShowShowerItemsPage = 1013,
        ShowFoodItemsPage = 1014,
        ShowClothesItemsPage = 1015,
        ShowDecorationItemsPage = 1016,
        ShowItemsList = 1021,
        BtnClickItem = 1022,
        DragBeginEvent = 1025,
        DragEvent = 1026,
        DragEndEvent = 1027,
    };

    PanelEventCollection PanelEvents() override;

private:
    void RegisterEvents() override;
    void OnShow(const Object& param) override;
    void OnClose() override;

    void ShowOver(int panelId);
    void LeaveFor(int panelId);
    void ShowStore();
    void LotteryMoneyBind();

    void StartShowItemsWidget();
    void ShowItemsWidget();
    void CloseItemsWidget();
    void SetWidgetOpen(bool open);
    void OpenItemsList(ItemKind kind);
    void ShowPage(ItemKind kind);
    void BtnClickItem(const PanelEvent& event);

    void ItemChange();
    void CatStateValueChange(Ref<IPetDataSet> pulled);
    void BtnCatUseItem(Ref<ConsumeItemResponse> reply);

    CatGauges gauges{DataSet};
    ItemPages pages{DataSet};
    CatCare care{DataSet, pages};
    /// The last change of clothes.
    Task<> dressing;
    Furnishing furnishing;
    MainPageGuide guide{DataSet};
    /// Ends the regular pulls of the cat's values, which go on while the widget is open.
    CancellationSource refreshing;
};

} // namespace Tamberlis::Panels
