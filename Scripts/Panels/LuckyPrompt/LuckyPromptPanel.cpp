/*
 * Runs the popup from opening to closing and keeps a queue of openings that came while it was
 * showing. OnShow resets the view, sets the tip and starts either a choice or a reveal, depending
 * on the PromptType. Award lists travel through the shared LuckyDraw record: an opening takes its
 * list out of it, and CloseAndGoOn puts a queued list back before it shows the panel again.
 */
#include "Scripts/Panels/LuckyPrompt/LuckyPromptPanel.h"

#include <utility>

#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Panels/LuckyPrompt/AwardCard.h"
#include "Scripts/Panels/Shared/Tutorial.h"

namespace Tamberlis::Panels {
namespace {

constexpr std::uint32_t LastSpokenDrawStep = 35;

/// The other kinds find their awards in the user's records.
bool UsesAwardList(PromptType type) {
    return type != PromptType::SignIn && type != PromptType::Activity;
}

// Leaves an empty list behind, so that the same awards can't be shown by a second opening.
AwardList TakeAwardList() {
    return std::exchange(*DataSetManager::LuckyDraw()->LuckyDrawAward, {});
}

/// A draw has no tip until its awards have been seen.
int TipFor(PromptType type) {
    switch (type) {
        case PromptType::SignIn: return 118;
        case PromptType::Activity:
            return DataSetManager::Activity() && DataSetManager::Activity()->Id == "B1" ? 109 : 110;
        case PromptType::VideoAward: return 124;
        case PromptType::AttributeDailyRewards: return 125;
        case PromptType::SuitAward: return 123;
        default: return 0;
    }
}

} // namespace

PanelEventCollection LuckyPromptPanel::PanelEvents() {
    using enum PanelEventId;
    return {
        {Close, &LuckyPromptPanel::ClosePrompt},
        {CloseTip, [this] { AwardCard::Hide(*DataSet); }},
        {ShowTip, [this] { AwardCard::Show(*DataSet, DataSet->SpritePriceOne); }},
        {ShowTips,
         [this](const PanelEvent& event) {
             AwardCard::Show(*DataSet, DataSet->ListBigPrices[event.ArrayIndex].SpritePriceIcon);
         }},
        {SignInAwardConfirm, &LuckyPromptPanel::SignInAwardConfirm},
        {SignInAwardChoose, [this](const PanelEvent& event) { Choose(event.ArrayIndex); }},
    };
}

void LuckyPromptPanel::RegisterEvents() {
    PanelManager::ShowDropped().Add({this, &LuckyPromptPanel::OnShowDropped});
}

void LuckyPromptPanel::OnShow(const Object& param) {
    // Comes first, so that a reveal still waiting from an earlier opening finds itself outdated
    // when it resumes.
    ++showing;
    CloseAll();
    // A reveal that was cut short returns without clearing this.
    DataSet->ActivePromptClose = false;
    if (Tutorial::IsOn()) PanelManager::Close(PanelId::Guide);
    promptType = param.As<PromptType>();
    DataSet->ActiveAwardTips = true;
    SetTip(TipFor(promptType));

    if (promptType == PromptType::SignIn)
        SignInAward();
    else if (promptType == PromptType::Activity)
        ActivityAward();
    else if (AwardList awards = TakeAwardList(); !awards.empty())
        ShowPrompt(std::move(awards)).Forget();
}

void LuckyPromptPanel::OnClose() {
    if (Tutorial::IsOn()) PanelManager::Show(PanelId::Guide);
}

void LuckyPromptPanel::OnShowDropped(int panelId, const Object& param) {
    if (panelId != Config.PanelId || !IsShow()) return;
    const auto type = param.As<PromptType>();
    // The shared record has room for one list, so the awards are taken now rather than when their
    // turn comes. SignIn and Activity carry no list and are queued only if another type is on
    // show.
    if (UsesAwardList(type))
        waiting.push_back({type, TakeAwardList()});
    else if (type != promptType)
        waiting.push_back({type, {}});
}

void LuckyPromptPanel::CloseAll() {
    DataSet->ActiveSmallPanel = DataSet->ActiveBigPanel = DataSet->ActiveSignInAward = false;
    AwardCard::Hide(*DataSet);
}

void LuckyPromptPanel::ClosePrompt() {
    if (Tutorial::IsOn() && promptType == PromptType::LuckyDraw) {
        EventManager::Send(PanelEventHandlerId::GuideLuckyDrawOver);
        // Asks again whether the tutorial is on, since handling the event above may have ended it.
        if (Tutorial::IsOn() && Tutorial::Step() <= LastSpokenDrawStep) Tutorial::Speak();
    }
    CloseAndGoOn();
}

void LuckyPromptPanel::CloseAndGoOn() {
    CloseAll();
    // Must precede the Show below, as an opening that finds the panel showing is sent to the queue
    // instead.
    Close();
    if (waiting.empty()) return;
    const Opening next = std::move(waiting.front());
    waiting.pop_front();
    // OnShow will look for the awards in the record, not in the queue. With two openings waiting,
    // this close shows the first and the next close the second.
    if (UsesAwardList(next.Type)) DataSetManager::LuckyDraw()->LuckyDrawAward = New<AwardList>(next.Awards);
    PanelManager::Show(Config.PanelId, next.Type);
}

} // namespace Tamberlis::Panels
