/*
 * Moves the first-run tutorial along as MainPagePanel reports what the user does: the page shown,
 * a dialogue over, the store or the widget opened, a group expanded. The tutorial's own step
 * number picks the branch, so nothing about progress is kept here. Expanding a group ends the
 * tutorial.
 */
#include "Scripts/Panels/MainPage/MainPageGuide.h"

#include "Platform/Tasks/Waits.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Game/Services/AudioManager.h"
#include "Scripts/Game/Services/SaveManager.h"
#include "Scripts/Panels/Shared/Tutorial.h"

namespace Tamberlis::Panels {
namespace {

constexpr std::uint32_t RoomTourStep = 19;
constexpr std::uint32_t OpenWidgetStep = 36;
constexpr double RoomTourSeconds = 10;

} // namespace

void MainPageGuide::GuideInit() {
    if (!Tutorial::IsOn()) return;
    // Steps 20 to 35 match neither branch, so the page gives no hint for them.
    if (Tutorial::Step() <= RoomTourStep) {
        Tutorial::Speak();
        EventManager::Send(PanelEventHandlerId::GuideSetPartsOn);
        Tutorial::HideHand();
    } else if (Tutorial::Step() >= OpenWidgetStep) {
        Tutorial::PointAt(*view->TransformArrow);
    }
}

Task<> MainPageGuide::DialogueClose() {
    // After step 19 the hand that GuideInit hid comes back and points to the store; up to it, the
    // room is toured for 10 seconds before the next words.
    if (Tutorial::Step() > RoomTourStep) {
        Tutorial::ShowHand();
        co_return Tutorial::PointAt(*view->GuideStore);
    }
    EventManager::Send(PanelEventHandlerId::TweenMove);
    co_await Delay(RoomTourSeconds);
    Tutorial::Speak();
}

void MainPageGuide::OnLeavingForStore() {
    if (Tutorial::IsOn()) EventManager::Send(PanelEventHandlerId::GuideSetPartsOff);
}

void MainPageGuide::OnWidgetOpened() {
    // After a failed pull there is no group to open, and the tutorial ends here.
    if (view->ListPageItems->Count() == 0) return OnGroupExpanded();
    if (Tutorial::IsOn()) Tutorial::PointAt(*view->GuideListPos);
}

void MainPageGuide::OnGroupExpanded() {
    if (!Tutorial::IsOn()) return;
    PanelManager::Close(PanelId::Guide);
    DataSetGameConfig::GuideMode() = false;
    AudioManager::PlayBGM("main");
    SaveManager::EnterGuide();
}

} // namespace Tamberlis::Panels
