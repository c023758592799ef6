/*
 * Runs the cats' tab of the decoration shop: it makes the cards from the offers and answers their
 * buttons by opening panels or calling the server. Preferences hold the story day last opened for
 * an account and breed, and that decides whether a book stirs. The books and the tutorial's hand
 * wait half a second after the cards or the shop appear, and then check that the shop is still
 * shown.
 */
#include "Scripts/Panels/ShopDecoration/CatsPage.h"

#include "Platform/Base/Console.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Parse.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Tasks/Waits.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/Shared/Shopping.h"
#include "Scripts/Panels/Shared/Tutorial.h"
#include "Scripts/Panels/ShopDecoration/Cards.h"

namespace Tamberlis::Panels {
namespace {

constexpr double SettleSeconds = 0.5;
constexpr int CurrentCatState = 1;

// Steps of the guide table that matter here. Below 10 is the first visit, 10 to 15 the second, and
// from 16 on GuideInit points at nothing.
enum Step : std::uint32_t { CatIsTaken = 7, SecondVisit = 10, NameTheCat = 16, CatIsNamed = 17 };

bool IsShopOpen() {
    return PanelManager::IsShown(PanelId::ShopDecoration);
}

/// The key of the day on which this account last opened the book of that breed.
std::string ScheduleKey(const CatCard& card) {
    // Cards with the same breed text share a key within an account.
    return ToText(NetworkManager::Account_info().account_ctime) + card.TextCatType();
}

// A text that is not a number counts as day 1.
int StoryDay(const CatCard& card) {
    return TryParse<int>(card.TextCountDown).value_or(1);
}

// Compares for difference, not for order: a book opened on day 3 stirs again on day 4.
bool IsMaoMiSchedule(const CatCard& card) {
    return !Preferences::HasKey(ScheduleKey(card)) || Preferences::GetInt(ScheduleKey(card)) != StoryDay(card);
}

void SetSchedule(const CatCard& card) {
    Preferences::SetInt(ScheduleKey(card), StoryDay(card));
}

} // namespace

void CatsPage::ListCatsGenerate() {
    const auto offers = DataSetManager::ShopItems()->Items->ValueOr("7");
    if (!offers) return;
    ShowCards(view->ListCats, CatCards(*offers));
    // Not awaited, so the cards are there at once and their books follow later.
    StoryTweenInitLater().Forget();
}

Task<> CatsPage::StoryTweenInitLater() {
    co_await Delay(SettleSeconds);
    StoryTweenInit();
}

void CatsPage::StoryTweenInit() {
    for (const auto& card : view->ListCats->Data()) {
        if (IsShopOpen() && IsMaoMiSchedule(*card))
            card->StoryTween->Play();
        else
            card->StoryTween->Rewind();
    }
}

void CatsPage::BtnBuyCat(const PanelEvent& event) {
    const CatCard& card = view->ListCats[event.ArrayIndex];
    // A cat from the lucky draw cannot be bought, so its button leads to the draw.
    if (card.ActiveLuckDrwa)
        PanelManager::Show(PanelId::LuckyDraw);
    else
        ShowPurchasePrompt(PanelId::ShopDecoration, ItemIdOf(card));
}

void CatsPage::SettingCat(const PanelEvent& event) {
    NetworkManager::ChangeCatState(ItemIdOf(view->ListCats[event.ArrayIndex]), CurrentCatState).Forget();
    // The hand moves to the way back without waiting for the server's answer.
    if (Tutorial::IsOn()) Tutorial::PointAt(*view->TransformCloss);
}

void CatsPage::BtnShowCatStory(const PanelEvent& event) {
    const CatCard& card = view->ListCats[event.ArrayIndex];
    PanelManager::Show(PanelId::Book, ItemIdOf(card));
    // Stores the day, so that the next StoryTweenInit on that day leaves the book still.
    SetSchedule(card);
    card.StoryTween->Rewind();
}

// Takes the event by value, since a reference could dangle once the coroutine is suspended.
Task<> CatsPage::BtnChangeCatName(PanelEvent event) {
    const auto card = event.Item<CatCard>();
    const std::uint32_t catId = ItemIdOf(*card);
    const auto name = event.Param.As<std::string>();
    if (card->InputCatName == name) co_return;
    // Set before the request, so a repeated event with the same text ends at the check above.
    card->InputCatName = name;
    const auto pet = DataSetManager::MyCat()->PetInfo->At(catId);
    const Task<bool> renaming = NetworkManager::SetCatAttribute(pet->ObjectId, "Name", name);
    // An empty name is still sent, but does not complete the step.
    if (Tutorial::IsOn() && !name.empty() && Tutorial::Step() == NameTheCat) {
        Tutorial::Step() = CatIsNamed;
        Tutorial::PointAt(*view->TransformCloss);
    }
    // Awaited last, so that the tutorial need not wait for the server.
    if (!co_await renaming) RestoreName(catId);
}

// Finds the card by id, because the list may have been made anew while the request ran.
void CatsPage::RestoreName(std::uint32_t catId) {
    for (const auto& card : view->ListCats->Data()) {
        if (ItemIdOf(*card) == catId) card->InputCatName = DataSetManager::GetPetInfo(catId)->Name();
    }
}

Task<> CatsPage::GuideInit() {
    Tutorial::HideHand();
    co_await Delay(SettleSeconds);
    // The first card may be missing or not adopted yet, so both lists are pulled before the
    // question is put again below.
    if (!ShowsOwnCat()) {
        co_await NetworkManager::PullShopItems();
        co_await NetworkManager::PullCats();
    }
    Tutorial::ShowHand();
    // The shop may have closed, or the step moved on, during the waits above.
    if (!IsShopOpen() || Tutorial::Step() >= NameTheCat) co_return;
    const bool isFirstVisit = Tutorial::Step() < SecondVisit;
    if (ShowsOwnCat()) co_return PointAtFirstCat(isFirstVisit);
    // With no cat to take or to name, the tutorial goes on without.
    Tutorial::Step() = isFirstVisit ? CatIsTaken : CatIsNamed;
    Tutorial::PointAt(*view->TransformCloss);
}

bool CatsPage::ShowsOwnCat() const {
    return view->ListCats->Count() > 0 && view->ListCats[0].ActvieCatAdoptPage;
}

void CatsPage::PointAtFirstCat(bool isFirstVisit) {
    CatCard& card = view->ListCats[0];
    if (isFirstVisit) {
        Console::Log(
            Format("{0}  ={1}    ={2}", view->ListCats->Count(), card.TransformUse->Position(), card.TextCatType()));
        // The button is off for the present cat, but here the hand needs it to be visible.
        card.ActiveBtnSetCat = true;
    } else {
        // Set here so that BtnChangeCatName accepts the new name as the end of this step; the
        // first visit leaves the step as it is.
        Tutorial::Step() = NameTheCat;
    }
    Tutorial::PointAt(isFirstVisit ? *card.TransformUse : *card.TransformCatName);
}

} // namespace Tamberlis::Panels
