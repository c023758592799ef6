/*
 * Runs a screen's tutorial through a flag in the save data, the shared tutorial step, and the
 * guide panel with its hand. Begin only sets the state; Lead is what opens the overlay.
 */
#include "Scripts/Panels/Shared/ScreenTutorial.h"

#include "Platform/Base/Format.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/ScrollView.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Game/Services/SaveManager.h"
#include "Scripts/Panels/Shared/Tutorial.h"

namespace Tamberlis::Panels {

bool ScreenTutorial::IsOn() {
    return SaveManager::Data()->PiecewiseGuide;
}

void ScreenTutorial::Begin(std::uint32_t step) {
    SaveManager::Data()->PiecewiseGuide = true;
    Tutorial::Step() = step;
}

void ScreenTutorial::End() {
    SaveManager::Data()->PiecewiseGuide = false;
    Tutorial::HideHand();
    PanelManager::Close(PanelId::Guide);
}

Task<> ScreenTutorial::Lead(Handle<Transform> control) {
    co_await PanelManager::ShowAsync(PanelId::Guide);
    // Without a control the overlay still opens, but no hand is placed.
    if (!control) co_return;
    // The layout has to be current before scrolling, and scrolling has to come before pointing,
    // because it moves the control.
    Scene::UpdateLayout();
    if (auto* list = control->Owner().FindInParents<ScrollView>()) list->Reveal(*control);
    Tutorial::ShowHand();
    Tutorial::PointAt(*control);
}

void ScreenTutorial::Say(int remark) {
    PanelManager::Show(PanelId::Dialogue, Format("Custom|{0}", remark));
}

} // namespace Tamberlis::Panels
