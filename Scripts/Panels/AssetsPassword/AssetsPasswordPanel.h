#pragma once

#include "Platform/Widgets/TextField.h"
#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"

namespace Tamberlis::Panels {

struct AssetsPasswordDataSet : UIDataSet {
    /// The hint that follows declining a first password.
    Member<bool> ActiveSystem{this, "ActiveSystem"};
    Reference<TextField> Input1{this, "Input1"};
    Reference<TextField> Input2{this, "Input2"};
};

/// Sets the password that guards the assets.
class AssetsPasswordPanel : public Panel<AssetsPasswordDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::AssetsPassword, PanelType::Window};
    enum class PanelEventId { Close = 1000, Sure = 1001, Cancel = 1002 };

    /// Whether it has been answered on this device, with a password or without.
    static bool IsPassworld();

    PanelEventCollection PanelEvents() override;

private:
    void OnShow(const Object& param) override;
    void OnClose() override;

    void Sure();
    /// Takes no touch until the server has answered, and stays open unless it has accepted.
    Task<> Send(std::string digest);
    void Cancel();
    void PanelEventClose();
};

} // namespace Tamberlis::Panels
