/*
 * Leads the user through the tutorial of the daily screen with an entry made up for it. OnListed
 * adds that entry and sets the first step to follow; Guidance2 then points at the control that
 * belongs to the current step. The explanation of marks waits for its spoken line, whose end
 * DiaLoguefinish turns into the last step. Finish records that the tutorial is done.
 */
#include "Scripts/Panels/DailyDetail/DailyDetailGuide.h"

#include <algorithm>

#include "Platform/Base/Clock.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Tasks/Waits.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Data/DataSetFactory.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/Shared/ScreenTutorial.h"
#include "Scripts/Panels/Shared/Tutorial.h"

namespace Tamberlis::Panels {
namespace {

constexpr const char* DoneKey = "BookGuidance266";
constexpr const char* UnmarkLine = "481";
constexpr int DeleteRemark = 5;
constexpr int MarkRemark = 6;
constexpr int UnmarkRemark = 7;

Ref<IReceiptDataSet> NewDemo() {
    const auto demo = DataSetFactory::Instantiate<IReceiptDataSet>();
    demo->Type = 10u;
    demo->Money = 200;
    demo->RecordTime = Clock::Now();
    demo->Time = Clock::Now();
    return demo;
}

void Lead(Handle<Transform> control) {
    ScreenTutorial::Lead(control).Forget();
}

} // namespace

bool DailyDetailGuide::IsDone() {
    // Only the presence of the key counts, not its value.
    return Preferences::HasKey(DoneKey);
}

Task<> DailyDetailGuide::OnListed() {
    if (!ScreenTutorial::IsOn() || Tutorial::Step() != AddDemo) co_return;
    // The tutorial's entry is deleted halfway, and without another entry the marking steps would
    // have no row to point at.
    if (rows.Entries().empty()) co_return ScreenTutorial::End();
    rows.SetDemo(NewDemo());
    // Set before the wait, so that another call in the meantime does not add a second entry.
    Tutorial::Step() = OpenDemo;
    co_await Delay(1);
    // The user may have gone on during that second, so the step is checked again.
    if (Tutorial::Step() == OpenDemo) Guidance2();
}

void DailyDetailGuide::Guidance2() {
    if (!ScreenTutorial::IsOn()) return;
    switch (Tutorial::Step()) {
        case OpenDemo: return Lead(rows[DemoRow()].TransformNormal);
        case TapRemark: return Lead(model->TransformKey);
        case EnterDeleteMode: ScreenTutorial::Say(DeleteRemark); return Lead(model->TransformDele);
        case DeleteDemo: return Lead(rows[DemoRow()].TransformDele);
        case EnterMarkMode:
            RowModes(model).BtnCloseAllDelete();
            ScreenTutorial::Say(MarkRemark);
            return Lead(model->TransformSort);
        case Mark: return LeadToToggle();
        case ExplainMark:
            // Nothing is pointed at while the line is spoken; DiaLoguefinish brings the hand back
            // to the row.
            PanelManager::Close(PanelId::Guide);
            Tutorial::HideHand();
            return ScreenTutorial::Say(UnmarkRemark);
        case Unmark: return Finish().Forget();
        default: return;
    }
}

void DailyDetailGuide::DiaLoguefinish(const Object& line) const {
    // The end of any other line, or of this one while the screen is not shown, is ignored.
    if (!PanelManager::IsShown(PanelId::DailyDetail) || !ScreenTutorial::IsOn() || line.ToString() != UnmarkLine)
        return;
    Tutorial::Step() = Unmark;
    LeadToToggle();
}

// Serves both marking and unmarking. The mode is turned on before the search, which takes the
// first row whose control is showing; if there is none, the tutorial ends.
void DailyDetailGuide::LeadToToggle() const {
    RowModes(model).BtnAllTurnGrey();
    const auto listed = model->ListBills->Data();
    const auto row = std::ranges::find_if(listed, [](const auto& element) { return element->ActiveTurnGrey(); });
    row == listed.end() ? ScreenTutorial::End() : Lead((*row)->TransformUnn);
}

Task<> DailyDetailGuide::Finish() {
    // Written before the pull, so that a failed pull does not make the tutorial start over.
    Preferences::SetInt(DoneKey, 1);
    ScreenTutorial::End();
    co_await NetworkManager::PullAll();
    // The pull may have replaced the hub's list for the day, so the rows are compared with it
    // again.
    rows.Reconcile();
}

} // namespace Tamberlis::Panels
