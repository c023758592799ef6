#pragma once

#include <string>

#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/Dream/DreamConclusion.h"
#include "Scripts/Panels/Dream/DreamGuide.h"
#include "Scripts/Panels/Dream/DreamPage.h"

namespace Tamberlis::Panels {

/// Shows and edits the user's saving goal. Of its four slots only the first is in use.
class DreamPanel : public Panel<DreamDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::Dream, PanelType::Widget};
    enum class PanelEventId {
        Close = 1000,
        Confirm = 1001,
        ShowChooseDatePage = 1002,
        EnlightenStar = 1003,
        ShowCompleteDreamPage = 1004,
        Calculate = 1005,
        InputTitleChange = 1020,
        InputTargetMoney = 1021,
        InputTitleChangeClick = 1030,
        InputTargetMoneyClick = 1031,
        ClickFixedIncome = 1032,
        ClickFixedExpend = 1033,
        ClickInitMoney = 1034,
        DreamQuery = 1035,
        DreamLongPress = 1036,
        BtnDream2Prompt = 1111,
        BtnDream3Prompt = 1112,
        BtnDream4Prompt = 1113,
        ActiveDreamHit = 1114,
    };

    PanelEventCollection PanelEvents() override;

private:
    void RegisterEvents() override;
    void OnShow(const Object& param) override;
    void OnClose() override;
    void ListenWhileShown();

    Task<> ConfirmCheck();
    /// Asks again for what the tutorial's first visit saved, if its pull failed.
    Task<> RecoverDraft();
    /// Saves the record, if there is one, and fills the page again.
    Task<> Calculate(Ref<IDreamDataSet> dream);

    void InputTitleChange(const PanelEvent& event);
    void InputTargetMoney(const PanelEvent& event);
    void ShowChooseDatePage();
    void SetDreamDate(std::string date);
    void SetDreamInitMoney(std::string amount);
    void SetDreamMoneyPast() { Calculate(page.Abandoned()).Forget(); }
    void DreamFixIncomeUpdate();
    void DreamFixExpenseUpdate();
    void DreamQuery();
    Task<> StoryTweenInit();

    DreamPage page{DataSet};
    DreamGuide guide{DataSet};
    DreamConclusion conclusion{DataSet, page};
};

} // namespace Tamberlis::Panels
