#pragma once

#include "Platform/Widgets/TextField.h"
#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Core/UIBind/UIDataSet.h"
#include "Scripts/Game/PanelId.h"

namespace Tamberlis::Panels {

struct TestCommandDataSet : UIDataSet {
    /// The command line.
    Reference<TextField> InputRemark{this, "InputRemark"};
};

/// The developers' console, to which no control leads. It answers in the log.
/// "getitem ID COUNT" asks the server for items; "editcat food|clean|happy VALUE" is checked and changes nothing.
class TestCommandPanel : public Panel<TestCommandDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::TestCommand, PanelType::Widget};
    enum class PanelEventId { Close = 1000, Sure = 1001 };

    PanelEventCollection PanelEvents() override;

private:
    void PanelEventSure();
};

} // namespace Tamberlis::Panels
