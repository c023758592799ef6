#pragma once

#include "Platform/Input/PointerEvent.h"
#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/Guide/GuideDataSet.h"

namespace Tamberlis::Panels {

/// The tutorial overlay. It takes every touch, and passes on only a tap on a control that the present step names.
/// Any parameter mirrors the hand.
class GuidePanel : public Panel<GuideDataSet>, public IPointerClickHandler {
public:
    static constexpr PanelConfig Config{PanelId::Guide, PanelType::Window};
    enum class PanelEventId { Close = 1000 };

    PanelEventCollection PanelEvents() override { return {{PanelEventId::Close, &GuidePanel::Close}}; }
    void OnPointerClick(PointerEvent& tap) override;

private:
    void RegisterEvents() override;
    void OnShow(const Object& param) override;

    void ChangeClickArea(Vector3 position) { DataSet->PosClickArea = position; }
    void HideClickArea() { DataSet->ActiveClickArea = false; }
    void ShowClickArea() { DataSet->ActiveClickArea = true; }
    void GuideEvent(PointerEvent& tap);
};

} // namespace Tamberlis::Panels
