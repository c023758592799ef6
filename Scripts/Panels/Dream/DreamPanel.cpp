/*
 * Connects the buttons of the dream screen, the answers of other panels and the tutorial with the
 * page, the guide and the conclusion. Showing the panel adds its listeners, starts either the
 * tutorial's part or the check for a concluded dream, and fills the first slot. Confirming and
 * calculating both send the record made from the form, then show figures again. Since the user can
 * close the panel or tap again during a wait, the code after a wait checks first where that
 * matters.
 */
#include "Scripts/Panels/Dream/DreamPanel.h"

#include "Platform/Base/Parse.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Tasks/Waits.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/Prompts.h"
#include "Scripts/Panels/Shared/Labels.h"
#include "Scripts/Panels/Shared/Tutorial.h"

namespace Tamberlis::Panels {
namespace {

using AppEvent = PanelEventHandlerId;

constexpr int LockedSlotTip = 28;
constexpr int ExplanationTip = 34;
constexpr int AbandonTip = 35;
constexpr int InitialMoneyTip = 101;
/// Present once the explanation has been opened.
constexpr const char* DreamTweenKey = "DreamTween6";
constexpr double ShakeDelay = 0.5;
constexpr double SealSeconds = 1;

// The guidance ends as soon as the prompt is opened, whatever the user answers there. The amount
// arrives later through SetDreamMoney.
void ClickInitMoney() {
    DreamGuide::EndGuidance();
    Prompts::Confirm(InitialMoneyTip, AppEvent::SetDreamMoney).Forget();
}

} // namespace

PanelEventCollection DreamPanel::PanelEvents() {
    // Accepts events for which this panel has nothing to do.
    const auto nothing = [] {};
    const auto lockedSlot = [] { Prompts::ShowTip(LockedSlotTip); };
    return {
        {PanelEventId::Close, &DreamPanel::Close},
        {PanelEventId::Confirm, &DreamPanel::ConfirmCheck},
        {PanelEventId::ShowChooseDatePage, &DreamPanel::ShowChooseDatePage},
        {PanelEventId::EnlightenStar, nothing},
        {PanelEventId::ShowCompleteDreamPage, [] { PanelManager::Show(PanelId::DreamComplete); }},
        {PanelEventId::Calculate, [this] { return Calculate(page.Edited()); }},
        {PanelEventId::InputTitleChange, &DreamPanel::InputTitleChange},
        {PanelEventId::InputTargetMoney, &DreamPanel::InputTargetMoney},
        {PanelEventId::InputTitleChangeClick, nothing},
        {PanelEventId::InputTargetMoneyClick, nothing},
        {PanelEventId::ClickFixedIncome, [] { PanelManager::Show(PanelId::DreamRecord, Labels::Kind::Income); }},
        {PanelEventId::ClickFixedExpend, [] { PanelManager::Show(PanelId::DreamRecord, Labels::Kind::Expense); }},
        {PanelEventId::ClickInitMoney, [] { ClickInitMoney(); }},
        {PanelEventId::DreamQuery, &DreamPanel::DreamQuery},
        {PanelEventId::DreamLongPress, [] { return Prompts::Confirm(AbandonTip, AppEvent::SetDreamMoneyPast); }},
        {PanelEventId::BtnDream2Prompt, lockedSlot},
        {PanelEventId::BtnDream3Prompt, lockedSlot},
        {PanelEventId::BtnDream4Prompt, lockedSlot},
        {PanelEventId::ActiveDreamHit, {conclusion, &DreamConclusion::ActiveDreamHit}},
    };
}

// OnClose does not remove this listener, unlike those of ListenWhileShown.
void DreamPanel::RegisterEvents() {
    AddEventListener(AppEvent::DreamGuideConfirm, [this] { guide.GuideDreamOver(); });
}

// Runs on every showing, so each id added here also belongs in the list in OnClose; otherwise its
// listener would be added again next time.
void DreamPanel::ListenWhileShown() {
    AddEventListener(AppEvent::SetDreamDate, &DreamPanel::SetDreamDate);
    AddEventListener(AppEvent::SetDreamMoney, &DreamPanel::SetDreamInitMoney);
    AddEventListener(AppEvent::SetDreamMoneyPast, &DreamPanel::SetDreamMoneyPast);
    AddEventListener(AppEvent::DreamFixIncomeUpdate, &DreamPanel::DreamFixIncomeUpdate);
    AddEventListener(AppEvent::DreamFixExpenseUpdate, &DreamPanel::DreamFixExpenseUpdate);
}

void DreamPanel::OnShow(const Object&) {
    ListenWhileShown();
    if (Tutorial::IsOn()) {
        guide.GuideInit();
        // The report stays out of reach during the tutorial; outside it the conclusion decides
        // whether to offer it.
        DataSet->ActiveComplete = false;
        RecoverDraft().Forget();
    } else {
        conclusion.DreamIsOver().Forget();
        guide.GuidanceInit().Forget();
    }
    DataSet->TextSure = Tutorial::IsOn() ? "确认" : "计算";
    StoryTweenInit().Forget();
    // Does not wait for the tasks started above. RecoverDraft fills the page once more if its pull
    // brings the draft.
    page.DreamPageChange(1);
}

void DreamPanel::OnClose() {
    for (const int id : {AppEvent::SetDreamDate, AppEvent::SetDreamMoney, AppEvent::SetDreamMoneyPast,
                         AppEvent::DreamFixIncomeUpdate, AppEvent::DreamFixExpenseUpdate})
        RemoveEventListener(id);
    DataSet->DoShake = false;
    if (!Tutorial::IsOn()) return EventManager::Send(AppEvent::DreamInfoReset);
    // Moves the tutorial past this visit, from 4 to 5 after the draft or from 12 to 13 after the
    // plan.
    ++Tutorial::Step();
    EventManager::Send(AppEvent::SpineNPCGuideInit);
}

Task<> DreamPanel::ConfirmCheck() {
    const auto dream = page.Edited();
    if (!dream || dream->Money <= 0) guide.AmountIsWrong();
    // Only an amount or a date that cannot be read stops the save here; for an amount of zero or
    // less the server's answer decides.
    if (!dream) co_return;
    const auto step = Tutorial::Step();
    // The answer to a repeated tap must not end the tutorial's next visit.
    const auto isLate = [step] { return Tutorial::IsOn() && Tutorial::Step() != step; };
    const bool accepted = co_await page.SetDreamDat(dream);
    // With two taps at step 4, the first answer closes the panel and makes the step 5; the second
    // then finds 5 instead of 4 and stops here.
    if (isLate()) co_return;
    // Runs for a refused save too. Outside the tutorial the form then goes back to the stored
    // dream; within it the user's entries stay and only the estimate changes.
    Tutorial::IsOn() ? page.MoneyResult() : page.SetDreamPageInfo();
    if (!accepted) co_return;
    if (!DreamGuide::IsDraft()) {
        DataSet->ActiveSeal = DataSet->ActiveStarLight = true;
        co_await Delay(SealSeconds);
    }
    // Asked again because the step can also change during the delay for the seal. Outside the
    // tutorial the saved dream may already be over, hence the check.
    if (!isLate()) Tutorial::IsOn() ? Close() : conclusion.DreamIsOver().Forget();
}

Task<> DreamPanel::RecoverDraft() {
    if (!DreamGuide::LacksDraft()) co_return;
    co_await NetworkManager::PullDreams();
    // The page is filled again only if the pull brought the draft, as filling would otherwise drop
    // what the user has typed meanwhile for nothing.
    if (!DreamGuide::LacksDraft()) page.SetDreamPageInfo();
}

// Serves the form's record as well as the abandoned one. The answer is not looked at: the page is
// filled from the stored dream either way, and a null record leaves the form alone.
Task<> DreamPanel::Calculate(Ref<IDreamDataSet> dream) {
    if (!dream) co_return;
    co_await page.SetDreamDat(dream);
    page.SetDreamPageInfo();
}

void DreamPanel::InputTitleChange(const PanelEvent& event) {
    DataSet->InputDreamTitle = event.Param.As<std::string>();
    if (!DataSet->InputDreamTitle().empty()) guide.TitleTyped();
}

void DreamPanel::InputTargetMoney(const PanelEvent& event) {
    const auto text = event.Param.As<std::string>();
    // Text such as "05" empties the field and returns before the model or the tutorial hears of
    // it.
    if (text.starts_with('0')) return DataSet->InputFieldTartet->SetText("");
    DataSet->InputTargetMoney = text;
    if (!text.empty()) guide.AmountTyped();
}

void DreamPanel::ShowChooseDatePage() {
    // If the form has no readable date, the calendar gets the proposed one, ten days from today.
    PanelManager::Show(PanelId::Calendar, page.TargetDate().ToString() + "|Dream");
}

void DreamPanel::SetDreamDate(std::string date) {
    DreamGuide::DateSettled();
    DataSet->TextTargetTime = std::move(date);
}

void DreamPanel::SetDreamInitMoney(std::string amount) {
    // Read as a whole number and kept in the page's editing copy. Filling the page before a save
    // replaces that copy, and the amount with it.
    page.SetInitialMoney(static_cast<double>(Parse<std::int64_t>(amount)));
}

// Sent by the record panel when it closes; the sum is shown whether or not the tutorial is on.
void DreamPanel::DreamFixIncomeUpdate() {
    page.ShowFixedIncome();
    guide.IncomeEntered();
}

void DreamPanel::DreamFixExpenseUpdate() {
    page.ShowFixedPay();
    guide.ExpensesEntered();
}

void DreamPanel::DreamQuery() {
    // Stored for good, so that StoryTweenInit does not start the shaking on later showings.
    Preferences::SetInt(DreamTweenKey, 1);
    DataSet->DoShake = false;
    Prompts::ShowTip(ExplanationTip);
}

Task<> DreamPanel::StoryTweenInit() {
    co_await Delay(ShakeDelay);
    // The panel may have been closed during the delay, and the flag that OnClose cleared must not
    // come back on.
    DataSet->DoShake = IsShow() && !Preferences::HasKey(DreamTweenKey);
}

} // namespace Tamberlis::Panels
