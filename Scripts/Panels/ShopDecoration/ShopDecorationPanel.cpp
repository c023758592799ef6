/*
 * Runs a shop of three tabs that share one data set and one pager. PanelEvents routes the widgets'
 * events to the panel itself, the pager or the page object of a tab, while RegisterEvents listens
 * for changes of balances and data elsewhere in the game. Both routes end in ItemListGenerate,
 * which reads listType to decide which list to rebuild. ShowTab is what changes listType, and it
 * rewinds the shared pager before the new list is made. Buying goes through a purchase prompt, and
 * a claimed gift rebuilds the shown list.
 */
#include "Scripts/Panels/ShopDecoration/ShopDecorationPanel.h"

#include <algorithm>

#include "Platform/Base/Console.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Panels/Shared/Shopping.h"
#include "Scripts/Panels/Shared/Tutorial.h"
#include "Scripts/Panels/ShopDecoration/Cards.h"
#include "Scripts/Panels/ShopDecoration/DecorationSet.h"

namespace Tamberlis::Panels {
namespace {

constexpr int CardsPerPage = 3;
// One room fills a page, so the pager's page number can be passed to ShowFirstParts as the room's
// index.
constexpr int RoomsPerPage = 1;

enum Step : std::uint32_t { CatIsChosen = 8, FirstTimeHome = 18 };

// The id comes from the data set that the event carries, so one handler can serve many cards. Use
// it only for events that carry one.
std::uint32_t SenderId(const PanelEvent& event) {
    return ItemIdOf(*event.Item<UIDataSet>());
}

/// Offers the item of the card or cell that sent the event, unless the user has it.
void Buy(const PanelEvent& event) {
    // An id of 0 stands for no item and opens nothing.
    const std::uint32_t id = SenderId(event);
    if (id != 0 && !DataSetManager::IsItemHas(id)) ShowPurchasePrompt(PanelId::ShopDecoration, id);
}

// Moves the tutorial on when the shop is closed. Before step 18 it hands over to the guide by an
// event; from step 18 on it clears the dialogue and the store page and returns to the main page.
void HandTutorialOn() {
    Tutorial::ShowHand();
    if (Tutorial::Step() < FirstTimeHome) {
        // Taking the larger value keeps the tutorial from going backwards: step 3 becomes 8, but
        // step 12 stays 12.
        Tutorial::Step() = std::max<std::uint32_t>(Tutorial::Step(), CatIsChosen);
        return EventManager::Send(PanelEventHandlerId::SpineNPCGuideInit);
    }
    PanelManager::Close(PanelId::Dialogue);
    PanelManager::Close(PanelId::StorePage);
    PanelManager::Show(PanelId::MainPage);
}

} // namespace

PanelEventCollection ShopDecorationPanel::PanelEvents() {
    using enum PanelEventId;
    using Self = ShopDecorationPanel;
    // Events bound to this are accepted and change nothing here.
    const PanelEventFunc nothing = [] {};
    const PanelEventFunc buy = [](const PanelEvent& event) { Buy(event); };
    // Cats and clothes need only the pager for a page change. The rooms tab has a handler of its
    // own, because its parts must follow the page.
    const PanelEventFunc lightDot{pager, &ShopPager::ScrollClampIndexChange};
    const PanelEventFunc glide{pager, &ShopPager::ScrollAreaDragEnd};
    return {
        {Close, &Self::PanelEventClose},
        {ShowLeftPage, &Self::ShowLeftPage},
        {ShowItemInfoPage, &Self::ShowItemInfoPage},
        {SwitchItem, nothing},
        {ScrollDragBegin, {pager, &ShopPager::ScrollDragBegin}},
        {ScrollDrag, {pager, &ShopPager::ScrollDrag}},
        {ScrollDragEnd, {pager, &ShopPager::ScrollDragEnd}},
        {PointPress, {pager, &ShopPager::PressDown}},

        {ShowCatsPage, [this] { ShowTab(ShopItemType::Cats); }},
        {ScrollClampIndexChangeCats, lightDot},
        {ScrollCatsDragEnd, glide},
        {BtnBuyCat, {cats, &CatsPage::BtnBuyCat}},
        {SettingCat, {cats, &CatsPage::SettingCat}},
        {BtnShowCatStory, {cats, &CatsPage::BtnShowCatStory}},
        {BtnChangeCatNameClick, nothing},
        {BtnChangeCatName, {cats, &CatsPage::BtnChangeCatName}},

        {ShowClothesPage, [this] { ShowTab(ShopItemType::Clothes); }},
        {ScrollClampIndexChangeClothes, lightDot},
        {ScrollClothesDragEnd, glide},
        {BtnBuySuitPart, buy},
        {SettingClothes, nothing},
        {GiftClothes, &Self::ClaimGift},

        {ShowBgPage, [this] { ShowTab(ShopItemType::Background); }},
        {ScrollClampIndexChangeBg, &Self::ScrollClampIndexChangeBg},
        {ScrollBgDragEnd, glide},
        {ScrollClampIndexChangeListParts, {rooms, &RoomsPage::ScrollClampIndexChangeListParts}},
        {ScrollListPartDragEnd, {rooms, &RoomsPage::ScrollListPartsDragEnd}},
        {BtnBuyBg, buy},
        {BtnBuyPart, buy},
        {SettingBackground, {rooms, &RoomsPage::SettingBackground}},
        {SettingParts, nothing},
        {GiftBackground, &Self::ClaimGift},

        {Exchange, {exchange, &ExchangePage::Exchange}},
        {ExchangeQuit, {exchange, &ExchangePage::ExchangeQuit}},
        {ShowExchangeInfoPage, buy},
    };
}

void ShopDecorationPanel::RegisterEvents() {
    using Event = PanelEventHandlerId;
    // One handler serves all four currencies, since ShowBalances rewrites every balance whichever
    // of them changed.
    for (const int id : {Event::FundMoneyShop2Bind, Event::CatMoneyBind, Event::ClothesMoneyBind, Event::BgMoneyBind})
        AddEventListener(id, &ShopDecorationPanel::ShowBalances);
    AddEventListener(Event::ShopDecorationListRefresh, &ShopDecorationPanel::ItemListGenerate);
    // A change to a hidden tab needs no work now, because ShowTab builds the list when that tab is
    // opened.
    AddEventListener(Event::SetBgOnInit, [this] { RefreshIfShown(ShopItemType::Background); });
    AddEventListener(Event::ChangeCat, [this] { RefreshIfShown(ShopItemType::Cats); });
}

void ShopDecorationPanel::OnShow(const Object&) {
    ShowBalances();
    pager.OfferTailTip();
    exchange.ListItemsGenerate();
    // ShowTab returns at once for the tab already shown, so a panel that is shown again on Cats
    // has to rebuild its list directly or it would keep the old cards.
    listType == ShopItemType::Cats ? ItemListGenerate() : ShowTab(ShopItemType::Cats);
    // The guide starts after the cats' list has been made, and OnShow does not wait for it to
    // finish.
    if (Tutorial::IsOn()) cats.GuideInit().Forget();
}

void ShopDecorationPanel::ShowBalances() {
    const auto& held = *DataSetManager::MyInventory();
    ShowBalance(DataSet->TextMoneyFund, held.MiaoMoney);
    ShowBalance(DataSet->TextMoneyCats, held.CatMoney);
    ShowBalance(DataSet->TextMoneyClothes, held.ClothesMoney);
    ShowBalance(DataSet->TextMoneyBg, held.BgMoney);
}

void ShopDecorationPanel::ShowTab(ShopItemType type) {
    if (type == listType) return;
    listType = type;
    // Each tab's balance and list take the same comparison, so they switch together and one tab at
    // most is visible.
    DataSet->ActiveMoneyCats = DataSet->ActiveListCats = type == ShopItemType::Cats;
    DataSet->ActiveMoneyClothes = DataSet->ActiveListClothes = type == ShopItemType::Clothes;
    DataSet->ActiveMoneyBg = DataSet->ActiveListBg = type == ShopItemType::Background;
    // The pager is shared, so without this the new tab would open at the page number left by the
    // old one.
    pager.Rewind();
    ItemListGenerate();
    // After the rewind the first room is in view, so its parts are the ones to list.
    if (DataSet->ActiveListBg) rooms.ShowFirstParts(0);
}

// Each case fills its list first and then gives the pager the new count, so the page dots match
// the cards just made.
void ShopDecorationPanel::ItemListGenerate() {
    switch (listType) {
        case ShopItemType::Cats:
            cats.ListCatsGenerate();
            return pager.PageNumberListGenerate(*DataSet->ScrollCatsRect, DataSet->ListCats->Count(), CardsPerPage);
        case ShopItemType::Clothes:
            ShowCards(DataSet->ListClothes, ClothesCards());
            return pager.PageNumberListGenerate(*DataSet->ScrollClothesRect, DataSet->ListClothes->Count(),
                                                CardsPerPage);
        case ShopItemType::Background:
            rooms.ListBackgroundGenerate();
            return pager.PageNumberListGenerate(*DataSet->ScrollBgRect, DataSet->ListBackground->Count(), RoomsPerPage);
        // A listType that names none of the tabs, as before the first showing, is logged and
        // leaves lists and pager untouched.
        default: Console::Error("GenerateTypeListError: Unexpected Type");
    }
}

void ShopDecorationPanel::RefreshIfShown(ShopItemType type) {
    if (type == listType) ItemListGenerate();
}

void ShopDecorationPanel::ScrollClampIndexChangeBg(const PanelEvent& event) {
    // The pager must take the event first, because the next line reads the page from it.
    pager.ScrollClampIndexChange(event);
    rooms.ShowFirstParts(pager.Page());
}

void ShopDecorationPanel::ShowItemInfoPage(const PanelEvent& event) {
    const auto ids = ExchangePage::GetListInfoFromConfig(static_cast<int>(listType));
    // The event's index is checked against the configured list, so a cell beyond its end opens no
    // prompt.
    if (ids.HasIndex(event.ArrayIndex)) ShowPurchasePrompt(PanelId::ShopDecoration, ids[event.ArrayIndex]);
}

// The event is taken by value so that the coroutine keeps its own copy while it is suspended. The
// list is rebuilt only if the claim succeeds, and for the tab shown by then.
Task<> ShopDecorationPanel::ClaimGift(PanelEvent event) {
    if (co_await DecorationSet::ClaimGift(SenderId(event))) ItemListGenerate();
}

void ShopDecorationPanel::ShowLeftPage() {
    PanelManager::Show(PanelId::ShopItem);
    Close();
}

void ShopDecorationPanel::PanelEventClose() {
    // Only this way out moves the tutorial on; ShowLeftPage closes the panel without it.
    if (Tutorial::IsOn()) HandTutorialOn();
    Close();
}

} // namespace Tamberlis::Panels
