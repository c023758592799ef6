/*
 * Shows one kind of goods at a time as a paged grid of three rows by two columns. CellsOf turns
 * the stock counters of a kind into cells, ListItemsGenerate arranges them and tells the pager how
 * many there are, and a pressed cell opens the purchase prompt. ItemListGenerate changes the tab
 * and goes back to the first page, whereas a refresh event calls ListItemsGenerate alone and so
 * does not rewind.
 */
#include "Scripts/Panels/ShopItem/ShopItemPanel.h"

#include <algorithm>

#include "Platform/Base/Format.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Core/Widgets/ScrollPage.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Panels/Shared/Shopping.h"

namespace Tamberlis::Panels {
namespace {

constexpr int Rows = 3;
constexpr int Columns = 2;

/// The swap is made in the shop's own list, so the item keeps its place when the cat wants something else.
void PutFavouriteFirst(List<Ref<IItemNumberDataSet>>& counters) {
    // The favourite trades places with the first item: with c as favourite, a, b, c becomes c, b,
    // a. If nothing matches, the order stays; an empty list never matches, so front() is not
    // reached for it.
    const std::string favourite = DataSetManager::GetPetInfo(0)->FavoriteItem();
    const auto found = std::ranges::find(counters, favourite, [](const auto& item) { return ToText(item->Id()); });
    if (found != counters.end()) found->swap(counters.front());
}

List<Ref<ShopDataSet::ListItemArrayElement>> CellsOf(int kind) {
    // The key is the kind's number followed by "00", so kind 2 looks up "200". A missing key gives
    // an empty tab.
    const auto counters = DataSetManager::ShopItems()->ItemsNumber->ValueOr(ToText(kind) + "00");
    if (!counters) return {};
    PutFavouriteFirst(*counters);
    List<Ref<ShopDataSet::ListItemArrayElement>> cells;
    for (const auto& counter : *counters) {
        const auto cell = OfferCell(DataSetManager::GetShopItemInfo(counter->Id));
        // A counter whose item yields no cell is left out, so there can be fewer cells than
        // counters.
        if (!cell) continue;
        cell->ActivePrice = cell->ActiveLimit = true;
        // The label is what is left over the limit: with Num 5 and BuyNum 2 it reads "3/5".
        cell->TextLimitNumber = Format("{0}/{1}", std::int64_t{counter->Num()} - counter->BuyNum(), counter->Num());
        cells.push_back(cell);
    }
    return cells;
}

} // namespace

PanelEventCollection ShopItemPanel::PanelEvents() {
    return {
        {PanelEventId::Close, &ShopItemPanel::Close},
        {PanelEventId::ShowRightPage, &ShopItemPanel::ShowRightPage},
        {PanelEventId::ShowFoodPage, [this] { ShowTab(ShopItemType::Food); }},
        {PanelEventId::ShowCleanPage, [this] { ShowTab(ShopItemType::Clean); }},
        {PanelEventId::ShowToysPage, [this] { ShowTab(ShopItemType::Toys); }},
        {PanelEventId::ShowItemInfoPage, &ShopItemPanel::ShowItemInfoPage},
        {PanelEventId::ScrollClampIndexChange, {pager, &ShopPager::ScrollClampIndexChange}},
        {PanelEventId::ScrollAreaDragEnd, {pager, &ShopPager::ScrollAreaDragEnd}},
        {PanelEventId::ScrollDragBegin, {pager, &ShopPager::ScrollDragBegin}},
        {PanelEventId::ScrollDrag, {pager, &ShopPager::ScrollDrag}},
        {PanelEventId::ScrollDragEnd, {pager, &ShopPager::ScrollDragEnd}},
        {PanelEventId::PointPress, {pager, &ShopPager::PressDown}},
    };
}

void ShopItemPanel::RegisterEvents() {
    AddEventListener(PanelEventHandlerId::FundMoneyShopBind, &ShopItemPanel::FundMoneyShopBind);
    AddEventListener(PanelEventHandlerId::ShopItemListRefresh, &ShopItemPanel::ListItemsGenerate);
}

void ShopItemPanel::OnShow(const Object&) {
    // Every showing starts on Food at the first page, whichever tab was open before.
    ItemListGenerate(ShopItemType::Food);
    FundMoneyShopBind();
    pager.OfferTailTip();
}

void ShopItemPanel::FundMoneyShopBind() {
    ShowBalance(DataSet->TextMoneyFund, DataSetManager::MyInventory()->MiaoMoney);
}

void ShopItemPanel::ShowTab(ShopItemType type) {
    // Pressing the lit tab does nothing, so the user's page is kept.
    if (type != listType) ItemListGenerate(type);
}

void ShopItemPanel::ItemListGenerate(ShopItemType type) {
    // listType has to be set before ListItemsGenerate, which reads it to choose the goods.
    listType = type;
    DataSet->Tab = static_cast<int>(type);
    pager.Rewind();
    ListItemsGenerate();
}

void ShopItemPanel::ListItemsGenerate() {
    DataSet->ListItems = ScrollPage(Rows, Columns, false, false).FillAndSortList(CellsOf(static_cast<int>(listType)));
    // The count is taken from the arranged list, not from CellsOf, so the pages match what is
    // displayed. A full page holds 3 * 2 = 6 cells.
    pager.PageNumberListGenerate(*DataSet->ScrollArea, DataSet->ListItems->Count(), Rows * Columns);
}

void ShopItemPanel::ShowItemInfoPage(const PanelEvent& event) {
    // The index refers to the arranged list as shown. A cell without an item id opens no prompt.
    if (const auto id = ItemIdOf(DataSet->ListItems[event.ArrayIndex])) ShowPurchasePrompt(PanelId::ShopItem, id);
}

void ShopItemPanel::ShowRightPage() {
    PanelManager::Show(PanelId::ShopDecoration);
    Close();
}

} // namespace Tamberlis::Panels
