/*
 * Stores the answer to the tutorial question, closes the panel and, a moment later, sends the
 * event on which LoadingPanel finishes its login, while a skip also requests the sign-in and both
 * guide draws without waiting for them.
 */
#include "Scripts/Panels/Guidance/GuidancePanel.h"

#include "Platform/Tasks/Waits.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"

namespace Tamberlis::Panels {

PanelEventCollection GuidancePanel::PanelEvents() {
    return {
        {PanelEventId::jizhang, &GuidancePanel::Skip},
        {PanelEventId::bujizhang, [this] { return Choose(true); }},
    };
}

void GuidancePanel::Skip() {
    Choose(false).Forget();
    // What the tutorial would have handed out on its way, without the popups.
    NetworkManager::SingIn(0, 0, 0, false).Forget();
    NetworkManager::GuideLuckyDraw(1, false).Forget();
    NetworkManager::GuideLuckyDraw(10, false).Forget();
}

Task<> GuidancePanel::Choose(bool takeTutorial) {
    DataSetGameConfig::GuideMode() = takeTutorial;
    DataSet->ActiveSele = false;
    Close();
    // After this wait only a global event is sent, so nothing here relies on the closed panel.
    co_await Delay(0.1);
    EventManager::Send(PanelEventHandlerId::EnterGuidance);
}

} // namespace Tamberlis::Panels
