#pragma once

#include "Scripts/Config/ConfigFunction.h"
#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/Shared/ShopPager.h"
#include "Scripts/Panels/ShopDecoration/CatsPage.h"
#include "Scripts/Panels/ShopDecoration/ExchangePage.h"
#include "Scripts/Panels/ShopDecoration/RoomsPage.h"

namespace Tamberlis::Panels {

/// The shop for cats, clothes and rooms, a tab each, with the exchange of currencies.
class ShopDecorationPanel : public Panel<ShopDecorationDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::ShopDecoration, PanelType::Widget};
    enum class PanelEventId {
        Close = 1000,
        ShowLeftPage = 1001,
        ShowCatsPage = 1014,
        ShowClothesPage = 1015,
        ShowBgPage = 1016,
        ShowItemInfoPage = 1021,
        SwitchItem = 1022,
        ScrollClampIndexChangeCats = 1023,
        ScrollClampIndexChangeClothes = 1024,
        ScrollClampIndexChangeBg = 1025,
        ScrollDragBegin = 1026,
        ScrollDrag = 1027,
        ScrollDragEnd = 1028,
        ScrollClampIndexChangeListParts = 1029,
        SettingBackground = 1041,
        SettingParts = 1042,
        SettingClothes = 1043,
        SettingCat = 1044,
        BtnBuyPart = 1045,
        BtnBuyBg = 1046,
        BtnBuySuitPart = 1047,
        BtnBuyCat = 1048,
        GiftBackground = 1051,
        GiftClothes = 1052,
        BtnShowCatStory = 1053,
        BtnChangeCatNameClick = 1054,
        BtnChangeCatName = 1055,
        ScrollCatsDragEnd = 1061,
        ScrollClothesDragEnd = 1062,
        ScrollBgDragEnd = 1063,
        ScrollListPartDragEnd = 1064,
        PointPress = 1071,
        Exchange = 1072,
        ExchangeQuit = 1073,
        ShowExchangeInfoPage = 1074,
    };

    PanelEventCollection PanelEvents() override;

private:
    using ShopItemType = ConfigFunction::ShopItemType;

    void RegisterEvents() override;
    void OnShow(const Object& param) override;
    void OnClose() override { cats.StoryTweenInit(); }

    void ShowBalances();
    /// A tab other than the one shown opens at its first page.
    void ShowTab(ShopItemType type);
    /// Makes the shown tab's cards anew from the data, and stays on its page.
    void ItemListGenerate();
    void RefreshIfShown(ShopItemType type);
    void ScrollClampIndexChangeBg(const PanelEvent& event);

    void ShowItemInfoPage(const PanelEvent& event);
    Task<> ClaimGift(PanelEvent event);
    void ShowLeftPage();
    void PanelEventClose();

    /// None of the tabs until the first showing.
    ShopItemType listType{};
    ShopPager pager{DataSet};
    CatsPage cats{DataSet};
    RoomsPage rooms{DataSet};
    ExchangePage exchange{DataSet};
};

} // namespace Tamberlis::Panels
