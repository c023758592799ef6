#pragma once

#include <string>

#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/TestPanel/TestDataSet.h"

namespace Tamberlis::Panels {

/// A developers' screen that tries out the bindings. No control leads to it.
class TestPanel : public Panel<TestDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::Test, PanelType::Widget};
    enum class PanelEventId { Close = 1000, Login, LoginNameChanged, GridClicked };

    PanelEventCollection PanelEvents() override;

private:
    void OnLoad() override;
    void OnShow(const Object& param) override;

    void PanelEventLogin();
    void PanelEventLoginNameChanged(const PanelEvent& event);
    void PanelEventGridClicked(const PanelEvent& event);

    /// As typed; Login stores it.
    std::string userName;
    bool colorChagne = false;
};

} // namespace Tamberlis::Panels
