#pragma once

#include <deque>
#include <string>

#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Data/Awards.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Game/PromptType.h"
#include "Scripts/Panels/LuckyPrompt/LuckyPromptDataSet.h"

namespace Tamberlis::Panels {

/// The popup through which every award is shown, and in which the seventh day's prize is chosen. Its parameter is a
/// PromptType. An opening that finds it showing waits for its turn.
class LuckyPromptPanel : public Panel<LuckyPromptDataSet> {
public:
    using PromptType = Logic::PromptType;
    static constexpr PanelConfig Config{PanelId::LuckyPrompt, PanelType::Window};
    enum class PanelEventId {
        Close = 1000,
        CloseTip = 1010,
        ShowTip = 1011,
        ShowTips = 1012,
        SignInAwardConfirm = 1101,
        SignInAwardChoose = 1102
    };

    PanelEventCollection PanelEvents() override;

private:
    struct Opening {
        PromptType Type;
        AwardList Awards;
    };

    void RegisterEvents() override;
    void OnShow(const Object& param) override;
    void OnClose() override;
    void OnShowDropped(int panelId, const Object& param);
    void CloseAll();
    void ClosePrompt();
    void CloseAndGoOn();

    // The seventh day, in AwardChoice.cpp.
    void SignInAward();
    void ActivityAward();
    void ShowChoices(const List<std::string>* texts);
    void Choose(int index);
    void SignInAwardConfirm();

    // The awards, in AwardReveal.cpp.
    Task<> ShowPrompt(AwardList awards);
    void ShowOne(const IAwardDataSet& award);
    Task<> ShowMany(AwardList awards);
    void SetTip(int tipId);

    PromptType promptType = PromptType::SignIn;
    /// The chosen prize, counted from 1; 0 for none.
    int SignInIndex = 0;
    /// Counts the openings, so that a reveal that outlasts its own leaves the next one's awards alone.
    int showing = 0;
    std::deque<Opening> waiting;
};

} // namespace Tamberlis::Panels
