/*
 * Stands between the user's taps and the controls beneath while the tutorial runs. A tap is
 * checked against the config row of the present step, and the first object under it that the row
 * names receives the same tap. Other taps are dropped and leave the step as it is. Events from
 * elsewhere move, show or hide the click area.
 */
#include "Scripts/Panels/Guide/GuidePanel.h"

#include "Platform/Base/Format.h"
#include "Platform/Input/Pointer.h"
#include "Scripts/Config/GuideConfig.h"
#include "Scripts/Core/UIBind/Events/WidgetEvents.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/Services/SaveManager.h"
#include "Scripts/Panels/Shared/Tutorial.h"

namespace Tamberlis::Panels {
namespace {

// A button is matched by its eventId and a text field by its clickId, both against the same list.
// An object with neither component is refused.
bool LetsThrough(const GuideConfig& step, SceneObject& object) {
    const auto* button = object.FindComponent<UIEventButtonClick>();
    const auto* field = object.FindComponent<UIEventTextInputChange>();
    return (button && step.ClickEventId.Contains(button->eventId)) ||
           (field && step.ClickEventId.Contains(field->clickId));
}

Handle<SceneObject> TargetAt(Vector2 point, const GuideConfig& step) {
    for (const auto& hit : Pointer::HitsAt(point)) {
        if (LetsThrough(step, *hit)) return hit;
    }
    return nullptr;
}

} // namespace

void GuidePanel::RegisterEvents() {
    AddEventListener(PanelEventHandlerId::GuideClickAreaChange, &GuidePanel::ChangeClickArea);
    AddEventListener(PanelEventHandlerId::GuideHideClickArea, &GuidePanel::HideClickArea);
    AddEventListener(PanelEventHandlerId::GuideShowClickArea, &GuidePanel::ShowClickArea);
}

void GuidePanel::OnShow(const Object& param) {
    DataSet->TransformClickArea->SetLocalEulerAngles({0, param.HasValue() ? 180.0f : 0.0f, 0});
}

void GuidePanel::OnPointerClick(PointerEvent& tap) {
    // With neither guide under way, a tap anywhere closes the overlay and reports it with
    // GuideClose.
    if (Tutorial::IsOn() || SaveManager::Data()->PiecewiseGuide) return GuideEvent(tap);
    Close();
    EventManager::Send(PanelEventHandlerId::GuideClose);
}

void GuidePanel::GuideEvent(PointerEvent& tap) {
    const GuideConfig* step = GuideConfig::GetConfig(Tutorial::Step());
    if (!step) {
        // Left open, it would swallow every tap for good.
        Console::Error(Format("GuidePanelNotFoundMatchProcessID: {0}", Tutorial::Step()));
        return Close();
    }
    const Handle<SceneObject> target = TargetAt(tap.Position, *step);
    if (!target) return;
    // The step moves on before the tap is delivered, so the control's handler already sees the new
    // one. Rows whose Next is not 1 leave the step for other code to change.
    if (step->Next == 1) ++Tutorial::Step();
    Pointer::Deliver(target, &IPointerClickHandler::OnPointerClick, tap);
}

} // namespace Tamberlis::Panels
