/*
 * Lets the screens steer the tutorial's overlay through events, and keeps its progress in the
 * saved data.
 */
#include "Scripts/Panels/Shared/Tutorial.h"

#include "Platform/Scene/Scene.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Game/Services/SaveManager.h"

namespace Tamberlis::Panels {

bool Tutorial::IsOn() {
    return DataSetGameConfig::GuideMode();
}

// Gives a reference into the saved data, so assigning to the result moves the tutorial on.
std::uint32_t& Tutorial::Step() {
    return SaveManager::Data()->GuideProcessId;
}

void Tutorial::PointAt(const Transform& control) {
    // A screen that has only just been shown has not been laid out yet.
    Scene::UpdateLayout();
    // The position is read once, so a control that moves afterwards needs another call.
    EventManager::Send(PanelEventHandlerId::GuideClickAreaChange, control.Position());
}

void Tutorial::ShowHand() {
    EventManager::Send(PanelEventHandlerId::GuideShowClickArea);
}

void Tutorial::HideHand() {
    EventManager::Send(PanelEventHandlerId::GuideHideClickArea);
}

void Tutorial::Speak() {
    PanelManager::Show(PanelId::Dialogue, "Guide");
}

} // namespace Tamberlis::Panels
