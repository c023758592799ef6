/*
 * Turns the taps on the main page and the game's events into calls on its helpers, which share the
 * panel's DataSet. Opening the widget pulls the cat's values, starts a repeated pull, fills the
 * gauges and lists the food; closing it empties the lists and stops the pulls. In between, taps go
 * by the kind that ItemPages shows: clothes are changed, room parts placed, supplies explained.
 * Replies to used items leave a visitor and a reward behind for the next way to the store.
 */
#include "Scripts/Panels/MainPage/MainPagePanel.h"

#include "Platform/Base/Console.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Text.h"
#include "Platform/Tasks/Waits.h"
#include "Scripts/Config/ShopCatsConfig.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Panels/MainPage/Dressing.h"
#include "Scripts/Panels/Shared/AttributeReward.h"

namespace Tamberlis::Panels {
namespace {

using Event = PanelEventHandlerId;

constexpr int LongestName = 14;
constexpr int CutNameLength = 6;
constexpr double RefreshSeconds = 60;

// Only a name over 14 characters is cut: one of 15 becomes its first 6 and "...", one of 14 stays
// whole. The configured name stands in for an empty one after the cut, so it is shown at full
// length.
std::string HomeName(std::uint32_t catId) {
    if (catId == 0) return "小窝";
    std::string name = DataSetManager::GetPetInfo(catId)->Name;
    if (Text::Length(name) > LongestName) name = Text::Left(name, CutNameLength) + "...";
    if (const auto* row = ShopCatsConfig::GetConfig(catId); row && name.empty()) name = row->Name;
    return Format("{0}的小窝", name);
}

void ReFlashCatValue() {
    Console::Log("Refreshing the cat's values");
    NetworkManager::PullCats().Forget();
}

} // namespace

PanelEventCollection MainPagePanel::PanelEvents() {
    using enum PanelEventId;
    return {
        {Close, &MainPagePanel::Close},
        {ShowLuckyDraw, [this] { ShowOver(PanelId::LuckyDraw); }},
        {ShowSetting, [this] { ShowOver(PanelId::System); }},
        {ShowStat, [this] { LeaveFor(PanelId::Summary); }},
        {ShowAddBill, [this] { LeaveFor(PanelId::Bookkeeping); }},
        {ShowStore, &MainPagePanel::ShowStore},
        {ShowItemsWidget, &MainPagePanel::StartShowItemsWidget},
        {CloseItemsWidget, &MainPagePanel::CloseItemsWidget},
        {ShowFoodItemsPage, [this] { OpenItemsList(ItemKind::Food); }},
        {ShowShowerItemsPage, [this] { OpenItemsList(ItemKind::Clean); }},
        {ShowToysItemsPage, [this] { OpenItemsList(ItemKind::Toys); }},
        {ShowClothesItemsPage, [this] { OpenItemsList(ItemKind::Clothes); }},
        {ShowDecorationItemsPage, [this] { OpenItemsList(ItemKind::Background); }},
        {ShowItemsList, [this](const PanelEvent& event) { pages.ClickItemsList(event.ArrayIndex); }},
        {BtnClickItem, &MainPagePanel::BtnClickItem},
        {CloseItemTips, [this] { DataSet->ActiveTipsPage = false; }},
        {DragBeginEvent, {care, &CatCare::DragBeginEvent}},
        {DragEvent, {care, &CatCare::DragEvent}},
        {DragEndEvent, {care, &CatCare::DragEndEvent}},
    };
}

void MainPagePanel::RegisterEvents() {
    AddEventListener(Event::BtnSpineCatParticles, care, &CatCare::CatSpineParticle);
    AddEventListener(Event::SpineCatParticlesOver, care, &CatCare::CatSpineParticleMove);
    AddEventListener(Event::DialogueMainOver, guide, &MainPageGuide::DialogueClose);
    AddEventListener(Event::ItemChange, &MainPagePanel::ItemChange);
    AddEventListener(Event::CatStateValueChange, &MainPagePanel::CatStateValueChange);
    AddEventListener(Event::OnShopItemChange, &MainPagePanel::ItemChange);
    AddEventListener(Event::CatUseItem, &MainPagePanel::BtnCatUseItem);
    AddEventListener(Event::LotteryMoneyBind, &MainPagePanel::LotteryMoneyBind);
    AddEventListener(Event::SceneAssemblyChange, furnishing, &Furnishing::SceneAssemblyChange);
    // The pages announce an expanded group through their own listeners, not through the
    // EventManager; this is how the tutorial learns that it can end.
    pages.Expanded.Add({&guide, &MainPageGuide::OnGroupExpanded});
}

void MainPagePanel::OnShow(const Object&) {
    DataSet->ActiveSetting = DataSet->ActiveArrowOut = true;
    const auto user = DataSetManager::MyUser();
    // The title is made before the first cat is filled in, so a user with PetID 0 sees the plain
    // "小窝" and not the name of a cat.
    DataSet->TextCatHomeName = HomeName(user->PetID);
    if (user->PetID == 0u) user->PetID = DataSetManager::FirstCat;
    EventManager::Send(Event::BtnCatEnable);
    guide.GuideInit();
    LotteryMoneyBind();
}

void MainPagePanel::OnClose() {
    // Without this the repeated pulls would go on after the page is closed, since only
    // CloseItemsWidget cancels them.
    if (DataSet->ActiveItemWidget) CloseItemsWidget();
    DataSet->DoPrize->Rewind();
    EventManager::Send(Event::CatDisable);
}

void MainPagePanel::ShowOver(int panelId) {
    if (!DataSet->ActiveItemWidget) PanelManager::Show(panelId);
}

void MainPagePanel::LeaveFor(int panelId) {
    Close();
    PanelManager::Show(panelId);
}

void MainPagePanel::ShowStore() {
    guide.OnLeavingForStore();
    LeaveFor(PanelId::StorePage);
    // The visitor that BtnCatUseItem noted is used up here, so one visit brings one dialogue. It
    // is shown after the store has been asked for.
    if (!DataSet->SpineWowBoy) return;
    DataSet->SpineWowBoy = false;
    PanelManager::Show(PanelId::Dialogue, "Dialog");
}

// Sets the prize button by the state of the widget and the user's tickets: it is hidden while the
// star shows, and its tween runs only with a balance other than 0 on a shown page. Otherwise the
// tween pauses where it is; OnClose rewinds it. Whatever changes ActiveStar has to call this
// afterwards.
void MainPagePanel::LotteryMoneyBind() {
    DataSet->ActivePrize = !DataSet->ActiveStar;
    const bool hasTickets = DataSetManager::GetBalance(DataSetManager::LotteryMoney) != 0;
    hasTickets&& IsShow() ? DataSet -> DoPrize->Play() : DataSet->DoPrize->Pause();
}

void MainPagePanel::StartShowItemsWidget() {
    if (!DataSetManager::IsInitNetManager()) return;
    // The timer first fires after 60 seconds, so the values are pulled once right away.
    NetworkManager::PullCats().Forget();
    InvokeRepeating(*this, RefreshSeconds, RefreshSeconds, ReFlashCatValue, refreshing.Token());
    if (!DataSet->ActiveItemWidget) ShowItemsWidget();
}

void MainPagePanel::ShowItemsWidget() {
    gauges.ReadCat();
    gauges.Empty();
    gauges.OnCatState().Forget();
    DataSet->ActiveTipsPage = false;
    SetWidgetOpen(true);
    // ShowPage is called directly because the pages remember their last kind even when closed. If
    // that was food, OpenItemsList would take it for the shown page and leave the emptied lists as
    // they are.
    ShowPage(ItemKind::Food);
    EventManager::Send(Event::CatNear);
    // Has to follow ShowPage: the guide reads the number of groups, and the list left empty by the
    // last close would make it end the tutorial at once.
    guide.OnWidgetOpened();
}

void MainPagePanel::CloseItemsWidget() {
    SetWidgetOpen(false);
    pages.ItemsTypeListDestroy();
    care.CheckDrag();
    care.CatSpineParticleMove();
    EventManager::Send(Event::CatGoAway);
    // A cancelled source stays cancelled, so a fresh one takes its place; otherwise the pulls of
    // the next opening would start with a dead token.
    std::exchange(refreshing, {}).Cancel();
}

void MainPagePanel::SetWidgetOpen(bool open) {
    DataSet->ActiveItemWidget = DataSet->ActiveArrowIn = DataSet->ActiveStar = open;
    DataSet->ToggleFood = DataSet->DoCatValueOpen = open;
    DataSet->ActiveSetting = DataSet->ActiveArrowOut = !open;
    LotteryMoneyBind();
}

void MainPagePanel::OpenItemsList(ItemKind kind) {
    // A tap on the current tab does nothing, which keeps its expanded group open.
    if (kind != pages.Classification()) ShowPage(kind);
}

void MainPagePanel::ShowPage(ItemKind kind) {
    pages.ItemsTypeListGenerate(kind);
    // Each tab is named by the number of its kind.
    for (const auto& tab : Owner().Find("ItemWidget/Drawer/Tabs")->Children()) {
        tab->Find("Lit")->SetActive(tab->Name() == std::to_string(static_cast<int>(kind)));
    }
}

void MainPagePanel::BtnClickItem(const PanelEvent& event) {
    const std::uint32_t id = pages.ItemAt(event.ArrayIndex);
    // An id of 0 means that no group is expanded or the index is outside its stacks.
    switch (pages.Classification()) {
        case ItemKind::Clothes:
            // A tap before the answer would go by the old clothes, and its own answer would toggle the piece back.
            if (!dressing.IsPending()) dressing = ChangeClothes(id, pages.StackAt(event.ArrayIndex));
            return;
        case ItemKind::Background: return furnishing.TryChangeDecoration(id);
        default: return care.ShowItemTips(id);
    }
}

// The expanded group is listed anew before the drag is checked. If its last stack is gone, the
// pages list the groups of the kind again instead.
void MainPagePanel::ItemChange() {
    pages.ItemChange();
    care.CheckDrag();
}

// Copies the pulled values into the entry that GetPetInfo(0) returns. The gauges read the cat even
// on a hidden page, but are only brought up to date on a shown one.
void MainPagePanel::CatStateValueChange(Ref<IPetDataSet> pulled) {
    const auto cat = DataSetManager::GetPetInfo(0);
    cat->CleanValue = pulled->CleanValue();
    cat->MoodValue = pulled->MoodValue();
    cat->HungryValue = pulled->HungryValue();
    gauges.ReadCat();
    if (IsShow()) gauges.OnCatState().Forget();
}

void MainPagePanel::BtnCatUseItem(Ref<ConsumeItemResponse> reply) {
    if (reply->CatObjId == "test") return;
    if (DataSetManager::GetPetInfo(0)->FavoriteItem == reply->ID) {
        EventManager::Send(Event::CatTurnClose, DataSet->GuideWidget->Position());
    }
    // Only set here, not cleared by a reply without a visitor, so he waits until ShowStore takes
    // him.
    if (reply->Wowboy == 1) DataSet->SpineWowBoy = true;
    // The store, which hands the reward over, hears of it only while it is loaded.
    AttributeReward::Keep(reply->WowboyJingli);
}

} // namespace Tamberlis::Panels
