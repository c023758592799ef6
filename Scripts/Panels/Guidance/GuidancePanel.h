#pragma once

#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"

namespace Tamberlis::Panels {

struct GuidanceDataSet : UIDataSet {
    /// The two choices.
    Member<bool> ActiveSele{this, "ActiveSele"};
};

/// Asks a new account whether to take the tutorial, and tells the loading screen to go on.
class GuidancePanel : public Panel<GuidanceDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::Guidance, PanelType::Window};
    /// "I keep books already" skips the tutorial; "I do not" takes it.
    enum class PanelEventId { jizhang = 1001, bujizhang = 1002 };

    PanelEventCollection PanelEvents() override;

private:
    void OnShow(const Object&) override { DataSet->ActiveSele = true; }
    void Skip();
    Task<> Choose(bool takeTutorial);
};

} // namespace Tamberlis::Panels
