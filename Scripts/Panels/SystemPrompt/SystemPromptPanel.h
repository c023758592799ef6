#pragma once

#include <string>

#include "Scripts/Config/TipsConfig.h"
#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/SystemPrompt/SystemPromptDataSet.h"

namespace Tamberlis::Panels {

/// The message box. Its parameter reads "tip id|argument|argument"; Prompts opens it.
class SystemPromptPanel : public Panel<SystemPromptDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::SystemPrompt, PanelType::Popup};
    enum class PanelEventId { Close = 1000, CloseSystem = 1001, ConfirmPrompt = 1002, Sure = 1003 };

    PanelEventCollection PanelEvents() override;

private:
    void RegisterEvents() override;
    void OnShow(const Object& param) override;

    void ShowTip(const List<std::string>& fields);
    void ShowMessage(TipsConfig::TypeType type, const std::string& message);
    void OnShowDropped(int panelId, const Object&);
    void PromptConfirmEvent(int id);
    void CloseSystem();
    void Sure();
    void Confirm(const Object& answer);

    /// The app event that a confirmation raises; 0 for none.
    int eventId = 0;
    /// True for the one notice that cannot be dismissed.
    bool isCanClose = false;
    /// Another message was turned away, so the next event id is not meant for the one on the screen.
    bool droppedOpening = false;
};

} // namespace Tamberlis::Panels
