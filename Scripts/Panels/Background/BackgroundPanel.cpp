#include "Scripts/Panels/Background/BackgroundPanel.h"

#include "Platform/Base/Format.h"
#include "Platform/Base/Parse.h"
#include "Platform/Scene/Prefab.h"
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

std::uint32_t IdIn(const Object& param) {
    return Parse<std::uint32_t>(param.ToString());
}

} // namespace

PanelEventCollection BackgroundPanel::PanelEvents() {
    return {
        {PanelEventId::Close, [] {}},
        {PanelEventId::BtnBgClick, [] {}},
        {PanelEventId::BtnClickfavorLeft, {wish, &CatWish::BtnClickfavorLeft}},
    };
}

void BackgroundPanel::RegisterEvents() {
    AddEventListener(Event::SetBgOnInit, [this](const Object& room) { rooms.SetBgOn(IdIn(room)).Forget(); });
    AddEventListener(Event::ChangeBgParts, [this](const Object& part) { rooms.BtnChangeBgParts(IdIn(part)); });
    AddEventListener(Event::GuideSetPartsOn, rooms, &HomeRooms::GuideSetPartsOn);
    AddEventListener(Event::GuideSetPartsOff, rooms, &HomeRooms::GuideSetPartsOff);
    AddEventListener(Event::CatTurnLeft, {wish, &CatWish::CatTurnLeft});
    AddEventListener(Event::CatTurnRight, [] {});
    AddEventListener(Event::CatTurnClose, wish, &CatWish::CatTurnClose);
}

void BackgroundPanel::OnShow(const Object&) {
    OpenFirstScreens();
    const auto user = DataSetManager::MyUser();
    if (user->SceneID == 0u) return;
    rooms.SetBgOn(user->SceneID).Forget();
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

} // namespace Tamberlis::Panels
