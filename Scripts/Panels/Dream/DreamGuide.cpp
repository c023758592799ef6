/*
 * Moves the tutorial's hand across the dream screen by means of a step counter that the whole
 * tutorial shares. The panel reports what the user has done, and a step ends only if the counter
 * stands at it, so late or repeated reports change nothing. Apart from that, a one-time guidance
 * to the initial money starts through ScreenTutorial and ends once a key is stored in the
 * preferences.
 */
#include "Scripts/Panels/Dream/DreamGuide.h"

#include "Platform/Device/Preferences.h"
#include "Platform/Scene/Scene.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Game/Services/SaveManager.h"
#include "Scripts/Panels/Shared/ScreenTutorial.h"
#include "Scripts/Panels/Shared/Tutorial.h"

namespace Tamberlis::Panels {
namespace {

// The first visit takes steps 2 to 4 and the second 9 to 12. DreamPanel::OnClose adds one more, so
// a draft confirmed at 4 leaves the counter at 5.
enum Step : std::uint32_t {
    TypeTitle = 2,
    TypeAmount,
    ConfirmDraft,
    EnterIncome = 9,
    EnterExpenses,
    PickDate,
    ConfirmPlan,
    OpenInitialMoney = 120
};

constexpr const char* DreamGuidanceKey = "DreamGuidance18";
constexpr int InitialMoneyRemark = 0;
/// Keeps the hand from covering the star.
constexpr Vector3 BelowStar{5, 35, 0};

// The counter moves before the hand does: a title typed at step 2 makes it 3 and points at the
// amount, while the next keystroke finds 3 and returns.
void Advance(Step from, const Transform& next) {
    if (Tutorial::Step() != from) return;
    ++Tutorial::Step();
    Tutorial::PointAt(next);
}

} // namespace

void DreamGuide::GuideInit() const {
    Tutorial::PointAt(Tutorial::Step() <= ConfirmDraft ? *model->GuideTitle : *model->GuideIncome);
}

void DreamGuide::TitleTyped() const {
    Advance(TypeTitle, *model->GuideTargetMoney);
}

// The second check sees the step just reached, so typing at 3 makes it 4 and points at the button
// at once. At 4 or 12 the step stays, but the hand comes back from where AmountIsWrong sent it.
void DreamGuide::AmountTyped() const {
    if (Tutorial::Step() == TypeAmount) ++Tutorial::Step();
    if (Tutorial::Step() == ConfirmDraft || Tutorial::Step() == ConfirmPlan) Tutorial::PointAt(*model->GuideConfirm);
}

void DreamGuide::AmountIsWrong() const {
    if (Tutorial::IsOn()) Tutorial::PointAt(*model->GuideTargetMoney);
}

// Coming back without any income leaves the step open, as the sum has to be above zero.
void DreamGuide::IncomeEntered() const {
    if (Tutorial::IsOn() && DataSetManager::GetFixedSumAll(DataSetManager::LabelKind::Income) > 0)
        Advance(EnterIncome, *model->GuideFixExpend);
}

// The sum is not looked at here, since a user may have no fixed expenses.
void DreamGuide::ExpensesEntered() const {
    if (Tutorial::IsOn()) Advance(EnterExpenses, *model->GuideDate);
}

// Called for a date that was picked and also on each filling of the page; at step 11 either one
// makes it 12.
void DreamGuide::DateSettled() {
    if (Tutorial::Step() != PickDate) return;
    ++Tutorial::Step();
    Tutorial::ShowHand();
}

void DreamGuide::GuideDreamOver() const {
    Tutorial::ShowHand();
    Tutorial::PointAt(*model->GuideConfirm);
}

bool DreamGuide::IsDraft() {
    return Tutorial::Step() == ConfirmDraft;
}

bool DreamGuide::AllowsSeal() {
    return !Tutorial::IsOn() || Tutorial::Step() >= ConfirmPlan;
}

bool DreamGuide::LacksDraft() {
    return Tutorial::Step() > ConfirmDraft && DataSetManager::MyUser()->DreamId() == 0;
}

Task<> DreamGuide::GuidanceInit() {
    SaveManager::Data()->PiecewiseGuide = !Preferences::HasKey(DreamGuidanceKey);
    if (!ScreenTutorial::IsOn()) co_return;
    ScreenTutorial::Begin(OpenInitialMoney);
    co_await PanelManager::ShowAsync(PanelId::Guide, "rotation");
    Tutorial::ShowHand();
    // Brings the layout up to date before the star's position is read from it.
    Scene::UpdateLayout();
    // A star at (100, 200, 0) puts the click area at (95, 165, 0).
    EventManager::Send(PanelEventHandlerId::GuideClickAreaChange, model->TransformStar->Position() - BelowStar);
    ScreenTutorial::Say(InitialMoneyRemark);
}

void DreamGuide::EndGuidance() {
    // The initial money can also be opened without guidance, and then the key must not be written.
    if (!ScreenTutorial::IsOn() || Tutorial::Step() != OpenInitialMoney) return;
    Preferences::SetInt(DreamGuidanceKey, 1);
    ScreenTutorial::End();
}

} // namespace Tamberlis::Panels
