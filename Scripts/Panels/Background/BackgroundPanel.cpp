/*
 * Turns app events into changes of the room, the cat and its wish. Rooms go to HomeRooms, the wish
 * bubble to CatWish, and the cat's behaviour to the CatManager component. A change of cat goes
 * through Catchang, which switches at once to a cat already made or else loads its prefab through
 * a cancelable task. `cats` keeps what has been made, so no cat is made twice.
 */
#include "Scripts/Panels/Background/BackgroundPanel.h"

#include "Platform/Base/Format.h"
#include "Platform/Base/Parse.h"
#include "Platform/Scene/Prefab.h"
#include "Scripts/Actors/CatSpine.h"
#include "Scripts/Core/FileSystem/ResourceMgr.h"
#include "Scripts/Core/Tweens/TweenBase.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/GameReplies.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/Services/AudioManager.h"

namespace Tamberlis::Panels {
namespace {

using Event = PanelEventHandlerId;

// Going through text lets a sender pass the id as a number or as a string.
std::uint32_t IdIn(const Object& param) {
    return Parse<std::uint32_t>(param.ToString());
}

} // namespace

PanelEventCollection BackgroundPanel::PanelEvents() {
    return {
        {PanelEventId::Close, [] {}},
        {PanelEventId::BtnBgClick, [] {}},
        {PanelEventId::BtnClickCat, [this] { Cats().TouchCat(); }},
        {PanelEventId::BtnClickfavorLeft, {wish, &CatWish::BtnClickfavorLeft}},
    };
}

void BackgroundPanel::OnLoad() {
    Panel::OnLoad();
    loadCatTask = NewTask(&BackgroundPanel::LoadCatAsync);
    rooms.Shown.Add([this](ScrollView& room) { Cats().AddScrollRect(room); });
}

void BackgroundPanel::RegisterEvents() {
    AddEventListener(Event::SetBgOnInit, [this](const Object& room) { rooms.SetBgOn(IdIn(room)).Forget(); });
    AddEventListener(Event::ChangeBgParts, [this](const Object& part) { rooms.BtnChangeBgParts(IdIn(part)); });
    AddEventListener(Event::GuideSetPartsOn, rooms, &HomeRooms::GuideSetPartsOn);
    AddEventListener(Event::GuideSetPartsOff, rooms, &HomeRooms::GuideSetPartsOff);
    AddEventListener(Event::CatTurnLeft, {wish, &CatWish::CatTurnLeft});
    AddEventListener(Event::CatTurnRight, [] {});
    AddEventListener(Event::CatTurnClose, wish, &CatWish::CatTurnClose);
    RegisterCatEvents();
}

void BackgroundPanel::RegisterCatEvents() {
    AddEventListener(Event::ChangeCat, &BackgroundPanel::Catchang);
    AddEventListener(Event::CatNear, &BackgroundPanel::BtnCatNear);
    AddEventListener(Event::CatGoAway, &BackgroundPanel::BtnCatGoAway);
    AddEventListener(Event::ChangeCatClothes, &BackgroundPanel::BtnChangeCatClothes);
    AddEventListener(Event::CatUseItem, &BackgroundPanel::BtnCatUseItem);
    AddEventListener(Event::BtnCatEnable, &BackgroundPanel::BtnCatEnable);
    AddEventListener(Event::CatDisable, [this] { Cats().SetCatDisable(); });
}

void BackgroundPanel::OnShow(const Object&) {
    OpenFirstScreens();
    const auto user = DataSetManager::MyUser();
    // Without a room, neither cat nor wish is shown; the first screens have been opened by then in
    // either case.
    if (user->SceneID == 0u) return;
    rooms.SetBgOn(user->SceneID).Forget();
    // Neither load is awaited, so the wish is refreshed while the room and the cat may still be on
    // their way.
    if (user->PetID != 0u) Catchang(user->PetID).Forget();
    wish.CatFavoriteLeft();
}

void BackgroundPanel::OpenFirstScreens() {
    if (DataSetGameConfig::GuideMode()) {
        DataSet->ActiveSpine = true;
        PanelManager::Show(PanelId::Guide);
        PanelManager::Show(PanelId::StorePage);
        AudioManager::PlayBGM("guide");
    } else {
        AudioManager::PlayBGM("main");
        PanelManager::Show(PanelId::MainPage);
    }
}

Task<> BackgroundPanel::Catchang(std::uint32_t catId) {
    if (cats.Contains(catId))
        Cats().ChangeCat(catId);
    else
        co_await loadCatTask->RunAsync(catId);
    // Looked up again because the load may have failed, and then there is no cat to dress.
    if (cats.Contains(catId)) Cats().ResetCatClothes();
}

Task<> BackgroundPanel::LoadCatAsync(CancellationToken token, std::uint32_t catId) {
    // The file is found by CatName(), while catId is the key under which the cat is kept here and
    // in CatManager.
    const std::string path = Format("Res/Prefabs/Spine/{0}.prefab", DataSetManager::CatName());
    const auto layout = co_await ResourceMgr::Instance().Load<Prefab>(path);
    if (!layout.Resource) co_return;
    // A run that this one cancelled may have made the same cat.
    if (!cats.Contains(catId)) {
        // The prefab is switched off before it is copied, so the new cat starts out inactive.
        layout.Resource->SetActive(false);
        SceneObject& cat = layout.Resource->Instantiate(&DataSet->SpineLayer->Owner());
        // The cat's touch button, which carries the bubble, stays in front.
        cat.SetSiblingIndex(0);
        cats.Add(catId, cat);
        Cats().AddCatSpine(catId, *cat.GetComponent<CatSpine>());
    }
    // A cancelled run keeps the cat it made but does not switch to it. If cat 5 is chosen while
    // cat 3 loads, 3 is stored for later and cannot replace 5 when it arrives late.
    if (token.IsCancellationRequested()) co_return;
    Cats().ChangeCat(catId);
    // In the tutorial the cat stays disabled until BtnCatEnable, which also removes the mark that
    // OpenFirstScreens set in its place.
    if (DataSetGameConfig::GuideMode()) Cats().SetCatDisable();
}

// The home rises with the main page's drawer, which would otherwise cover the cat's paws.
void BackgroundPanel::BtnCatNear() {
    Owner().Find("Stage")->GetComponent<TweenBase>()->PlayForward();
    Cats().CatNear();
}

void BackgroundPanel::BtnCatGoAway() {
    // Runs the tween of BtnCatNear in reverse, so both must find the same "Stage" child.
    Owner().Find("Stage")->GetComponent<TweenBase>()->PlayBackwards();
    Cats().CatGoAway();
}

void BackgroundPanel::BtnCatEnable() {
    DataSet->ActiveSpine = false;
    Cats().SetCatEnable();
}

void BackgroundPanel::BtnChangeCatClothes(Ref<ConsumeItemResponse> reply) {
    Cats().ResetCatClothes(Parse<std::uint32_t>(reply->ID));
}

void BackgroundPanel::BtnCatUseItem(Ref<ConsumeItemResponse> reply) {
    // A reply marked "test" uses no item. The ID arrives as text and is parsed only past this
    // check.
    if (reply->CatObjId != "test") Cats().UseCatItem(Parse<std::uint32_t>(reply->ID)).Forget();
}

} // namespace Tamberlis::Panels
