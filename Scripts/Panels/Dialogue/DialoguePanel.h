#pragma once

#include <cstdint>
#include <string>

#include "Scripts/Config/DialogueConfig.h"
#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/Dialogue/DialogueDataSet.h"
#include "Scripts/Panels/Dialogue/DialogueScripts.h"

namespace Tamberlis::Panels {

/// The shopkeeper's talk, a paragraph to a tap. Its parameter is the mode: "Guide", "Tip", "Dialog", "Warning",
/// "PlayDailygood", "PlayDailybad" or "Custom|N". Its end advances the first-run tutorial, or else is told to the app.
class DialoguePanel : public Panel<DialogueDataSet, std::string> {
public:
    static constexpr PanelConfig Config{PanelId::Dialogue, PanelType::Popup};
    enum class PanelEventId { Close = 1000, DialogueSkip = 1020, DialogueNext = 1021 };

    PanelEventCollection PanelEvents() override;

private:
    void OnLoad() override;
    void OnShow(std::string mode) override;

    void DialogSwitch(const std::string& mode);
    void GuideInit();
    Task<> DialogueShow(CancellationToken token);
    Task<> ShowParagraph(const DialogueConfig* row, CancellationToken token);
    void Animate(const DialogueConfig& row);
    Task<> DialogueTyping(CancellationToken token, const DialogueConfig* row, int startLength, bool typed);
    void DialogueClose();

    DialogueScripts scripts;
    /// The first field of the mode.
    std::string SplType;
    /// The tutorial step whose lines play.
    std::uint32_t beginIndex = 0;
    /// The paragraph on the screen, and the last one.
    std::uint32_t dialogueBegin = 0;
    std::uint32_t dialogueEnd = 0;
    Ref<CancelableTask<>> dialogueShowTask;
    Ref<CancelableTask<const DialogueConfig*, int, bool>> dialogueTypingTask;
};

} // namespace Tamberlis::Panels
