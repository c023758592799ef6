/*
 * Chooses which cat actor is active, shifts its layer as the room scrolls, and passes touches,
 * clothes and items on to it. ChangeCat picks the actor from catInfo and gives it the limits of
 * the current room, which Room finds in bgInfo. UseCatItem runs alongside the cat's reaction and
 * waits on its flags to time particles and sounds. Actors and scroll views must be registered
 * before ChangeCat can use them.
 */
#include "Scripts/Actors/CatManager.h"

#include "Platform/Base/Console.h"
#include "Platform/Scene/Fields.h"
#include "Platform/Tasks/Waits.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/Services/AudioManager.h"

namespace Tamberlis {
namespace {

enum SupplyKind { Food = 1, Cleaning, Toy };

std::string DropSound(uint32_t id) {
    const int kind = ItemId::Kind(id);
    return kind == Cleaning ? "Main-clean" : kind == Food || kind == Toy ? "Main-food" : "";
}

} // namespace

void CatManager::Describe(Fields& fields) {
    fields.Add("SpineLayer", SpineLayer).Add("BtnCatClick", BtnCatClick);
}

void CatManager::AddScrollRect(Handle<ScrollView> sr) {
    if (sr) bgInfo.emplace(sr->Owner().Name(), sr);
}

void CatManager::ChangeCat(uint32_t id) {
    if (id != catID || DataSetManager::MyUser()->SceneID() == 0) SwitchTo(id);
    const Handle<ScrollView> room = Room();
    // If no actor is registered for the id, catID still holds the earlier one, and the limits are
    // not applied to the wrong cat.
    if (!catSpine || id != catID || !room) return;
    // A room 1200 wide lets the cat go from -600 to 600.
    const float half = room->Content()->Size().x / 2;
    catSpine->SetXLimitation({-half, half});
}

void CatManager::SwitchTo(uint32_t id) {
    if (catSpine && id != catID) catSpine->Owner().SetActive(false);
    const auto actors = catInfo.find(id);
    if (actors == catInfo.end()) return;
    catID = id;
    // Of several actors under one id, the first one registered is shown.
    catSpine = actors->second.front();
    // The button is handed over before the cat is activated, so it is there when the cat's
    // enabling code runs.
    catSpine->btnClickCat = BtnCatClick;
    SetUpdating(true);
    catSpine->Owner().SetActive(true);
}

void CatManager::ShowCat(bool shown) {
    if (!catSpine) return;
    // The home stays open under every other screen, and must not keep the frame loop awake there.
    SetUpdating(shown);
    catSpine->Owner().SetActive(shown);
    BtnCatClick->SetActive(shown);
}

void CatManager::OnUpdate() {
    if (!catSpine || catSpine->IsNotItemWidgetIdleFalse()) return;
    if (const auto room = Room()) SpineLayer->SetAnchoredPosition({OffsetFor(*room), 0});
}

Handle<ScrollView> CatManager::Room() const {
    const auto found = bgInfo.find(GroupKey(DataSetManager::MyUser()->SceneID));
    // The key made from the scene must equal the name of the scroll view's object, or the room
    // counts as not registered.
    return found == bgInfo.end() ? nullptr : found->second;
}

float CatManager::OffsetFor(const ScrollView& room) const {
    // With content 2000 wide and a layer of 1000, the offset is 500 at scroll position 0, 0 in the
    // middle and -500 at position 1.
    return (room.Content()->Size().x - SpineLayer->Size().x) * (0.5f - room.HorizontalNormalizedPosition());
}

Task<> CatManager::UseCatItem(uint32_t id) {
    if (!catSpine || !ShopCatsConfig::GetConfig(DataSetManager::MyUser()->PetID)) co_return;
    // Not awaited, because the particles below have to appear while the reaction is still running.
    catSpine->UseCatItem(id).Forget();
    const ShopItemsConfig* item = ShopItemsConfig::GetConfig(id);
    if (!item) co_return Console::Log("ItemInfoIsNull: " + std::to_string(id));

    const Reaction reaction = CurrentCatReaction(*item);
    // A reaction without a drop skips the particles, and a disliked item drops them without sound.
    if (reaction.Drop != 0) co_await DropParticles(id, reaction.Kind != Taste::Dislike);
    // The cats are pulled once the reaction has ended, even if it ended before the particles did.
    co_await WaitUntil(*this, [this] { return !IsUsingItem(); });
    NetworkManager::PullCats().Forget();
}

Task<> CatManager::DropParticles(uint32_t id, bool withSound) {
    // A reaction that lacks the keyframe events must not hold up the rest.
    co_await WaitUntil(*this, [this] { return !IsNotDropParticle() || !IsUsingItem(); });
    CatParticleInit(id);
    if (withSound) AudioManager::PlayUI(DropSound(id));

    // The end of the reaction also ends this wait, so the particles are told to finish even
    // without their closing event.
    co_await WaitUntil(*this, [this] { return !IsNotDropParticleOver() || !IsUsingItem(); });
    CatParticleOver();
    if (withSound) AudioManager::PlayUI(ItemId::Kind(id) == Cleaning ? "ui_value2" : "ui_value1");
}

void CatManager::CatParticleInit(uint32_t id) {
    EventManager::Send(PanelEventHandlerId::BtnSpineCatParticles, id);
}

void CatManager::CatParticleOver() {
    EventManager::Send(PanelEventHandlerId::SpineCatParticlesOver);
}

void CatManager::TouchCat() {
    if (catSpine) catSpine->TouchCat().Forget();
}

void CatManager::CatNear() {
    // Centres the layer, whatever the scroll position.
    SpineLayer->SetAnchoredPosition({});
    if (catSpine) catSpine->CatNear().Forget();
}

void CatManager::CatGoAway() {
    const Handle<ScrollView> room = Room();
    // Passes on the offset that fits the present scroll position, or 0 if the room is not
    // registered.
    if (catSpine) catSpine->CatGoAway(room ? OffsetFor(*room) : 0).Forget();
}

void CatManager::SetItemWidgetIdleFalse() {
    if (catSpine) catSpine->SetItemWidgetIdleFalse();
}

void CatManager::ResetCatClothes() {
    if (catSpine) catSpine->ResetCatClothes();
}

void CatManager::ResetCatClothes(uint32_t id) {
    if (catSpine) catSpine->ResetCatClothes(id);
}

} // namespace Tamberlis
