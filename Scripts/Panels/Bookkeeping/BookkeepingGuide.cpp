/*
 * Drives the hints on the bookkeeping screen. While the first-run tutorial is on, showing the
 * screen serves that; otherwise it may begin a screen tutorial that leads to the budget button and
 * ends when the budget page opens. A second one starts from a newly listed expense and leads to
 * its row. Both use the one ScreenTutorial state, so a running one keeps the expense hint from
 * starting.
 */
#include "Scripts/Panels/Bookkeeping/BookkeepingGuide.h"

#include "Platform/Device/Preferences.h"
#include "Platform/Tasks/Waits.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/DailyDetail/DailyDetailGuide.h"
#include "Scripts/Panels/Shared/ScreenTutorial.h"
#include "Scripts/Panels/Shared/Tutorial.h"

namespace Tamberlis::Panels {
namespace {

constexpr const char* BudgetDoneKey = "BookGuidance102";
constexpr const char* BudgetLine = "483";
constexpr std::uint32_t OpenBudgetStep = 105;
constexpr std::uint32_t OpenDetailsStep = 110;
constexpr int RowRemark = 1;
constexpr int BudgetRemark = 2;
constexpr int DetailsRemark = 4;

/// Whether the screen is shown, with nothing over it that a tutorial would leave in the way.
bool IsInFront() {
    for (const int popup : {PanelId::Calendar, PanelId::System, PanelId::SystemPrompt}) {
        // A popup that is still loading counts as well, since it would soon cover the hint.
        if (PanelManager::IsShown(popup) || PanelManager::IsLoading(popup)) return false;
    }
    return PanelManager::IsShown(PanelId::Bookkeeping);
}

} // namespace

void BookkeepingGuide::OnShow() const {
    model->ActiveLightBar = Tutorial::IsOn();
    if (!Tutorial::IsOn()) return GuidanceInit();
    PanelManager::Close(PanelId::StorePage);
    Tutorial::Speak();
    Tutorial::HideHand();
}

void BookkeepingGuide::GuideBookkeepingOver() const {
    model->ActiveLightBar = true;
    Tutorial::ShowHand();
    Tutorial::PointAt(*model->GuideQuit);
}

void BookkeepingGuide::GuidanceInit() const {
    const bool isFirstDay = DataSetManager::GetRegisterTime().Day() == DataSetManager::GetToday().Day();
    if (isFirstDay || Preferences::HasKey(BudgetDoneKey)) return ScreenTutorial::End();
    ScreenTutorial::Begin(OpenBudgetStep);
    model->ActiveLightBar = true;
    ScreenTutorial::Say(BudgetRemark);
}

void BookkeepingGuide::DialogueNext(const Object& line) const {
    if (!PanelManager::IsShown(PanelId::Bookkeeping) || !ScreenTutorial::IsOn()) return;
    // The hand waits for this one dialogue line; other lines pass without effect.
    if (line.ToString() == BudgetLine) ScreenTutorial::Lead(model->TransformPos).Forget();
}

void BookkeepingGuide::OnBudgetOpened() const {
    if (!ScreenTutorial::IsOn()) return;
    // Stored on opening the page and not when the hint begins, so a user who leaves before that
    // can get the hint again.
    Preferences::SetInt(BudgetDoneKey, 1);
    model->ActiveLightBar = false;
    ScreenTutorial::End();
}

Task<> BookkeepingGuide::OnExpenseListed() {
    if (Tutorial::IsOn() || DailyDetailGuide::IsDone() || !IsInFront()) co_return;
    co_await Delay(0.5);
    // Tested again because the wait gives time to open a popup, the budget page or the label page,
    // or for another tutorial to begin.
    if (ScreenTutorial::IsOn() || !IsInFront() || model->ActiveBudget || model->ActiveLable) co_return;
    ScreenTutorial::Begin(OpenDetailsStep);
    // The newest row is the last one. There must be a row, which is why the panel calls
    // rows.AddReceipt before this.
    co_await ScreenTutorial::Lead(model->Receipts->Data().back()->TransformContentObj);
    ScreenTutorial::Say(RowRemark);
}

void BookkeepingGuide::OnDetailsOpened() {
    // A screen tutorial at any other step is left as it is.
    if (!ScreenTutorial::IsOn() || Tutorial::Step() != DailyDetailGuide::AddDemo) return;
    Tutorial::HideHand();
    ScreenTutorial::Say(DetailsRemark);
}

} // namespace Tamberlis::Panels
