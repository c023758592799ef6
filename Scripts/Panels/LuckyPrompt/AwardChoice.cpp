/*
 * Decides what the prompt shows for a sign-in or an activity: the awards to choose from, or those
 * already received. The record's state selects between ShowChoices and ShowPrompt. A choice is
 * kept in SignInIndex until SignInAwardConfirm sends it to the server with the request that fits
 * promptType. Without a record nothing is shown.
 */
#include "Platform/Base/Console.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Text.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Panels/LuckyPrompt/AwardCard.h"
#include "Scripts/Panels/LuckyPrompt/LuckyPromptPanel.h"

namespace Tamberlis::Panels {
namespace {

constexpr int PrizeDay = 7;
constexpr float UnchosenAlpha = 0.4f;

/// A claimed record's fixed awards and its chosen one, with their conversions.
template <class Record>
AwardList ClaimedAwards(const Record& record) {
    // Works on a copy, so that adding the chosen award does not alter the record's own list. Two
    // fixed awards and a choice give three entries, the choice last.
    List<std::string> texts = record.FixedAward ? List<std::string>(*record.FixedAward) : List<std::string>();
    if (!record.UserOption->empty()) texts.push_back(record.UserOption);
    const AwardList awards = *ParseAwards(texts);
    AttachSeparate(awards, *record.Separate);
    return awards;
}

} // namespace

void LuckyPromptPanel::SignInAward() {
    const Ref<ISignInTodayDataSet> record = DataSetManager::MyUser()->SignIn();
    if (!record) return;
    // The state is a text here but a number in ActivityAward. Every value except "8" offers the
    // choices.
    if (record->State != "8") return ShowChoices(record->MultipleAward().get());
    // Only day 7 combines fixed awards with a chosen one; on other days the single award of the
    // day is shown.
    if (record->Today != PrizeDay) return ShowPrompt(*ParseAwards({record->TodayAward()})).Forget();
    if (!record->UserOption->empty()) Console::Log("ele: " + Text::Split(record->UserOption, ',').front());
    ShowPrompt(ClaimedAwards(*record)).Forget();
}

void LuckyPromptPanel::ActivityAward() {
    const Ref<IActivityTodayDataSet> record = DataSetManager::MyUser()->Activity();
    if (!record) return;
    if (record->State != 8)
        ShowChoices(record->MultipleAward().get());
    else
        ShowPrompt(ClaimedAwards(*record)).Forget();
}

void LuckyPromptPanel::ShowChoices(const List<std::string>* texts) {
    DataSet->ActiveSignInAward = true;
    // The server counts the choices as it listed them, so a malformed one keeps its place, empty.
    List<Ref<LuckyPromptDataSet::ListAwardArrayElement>> choices;
    // A null list is treated as an empty one.
    for (const std::string& text : texts ? *texts : List<std::string>()) {
        const auto& choice = choices.emplace_back(New<LuckyPromptDataSet::ListAwardArrayElement>());
        const auto award = ParseAward(text);
        if (!award) continue;
        choice->SpriteIcon = ToText(award->OriginId());
        choice->TextName = AwardCard::NameOf(award->OriginId);
        choice->TextNumber = ToText(award->OriginNum());
        choice->CustomData = award->OriginId();
    }
    // The list has to be in place before Choose, which sets the alpha of its elements.
    DataSet->ListAward = choices;
    Choose(0);
}

void LuckyPromptPanel::Choose(int index) {
    for (int choice = 0; choice < DataSet->ListAward->Count(); ++choice) {
        DataSet->ListAward[choice].AlphaIcon = choice == index ? 1 : UnchosenAlpha;
    }
    // Counted from 1, as 0 means that nothing has been chosen: the third award, at index 2, is
    // sent as 3.
    SignInIndex = index + 1;
}

void LuckyPromptPanel::SignInAwardConfirm() {
    if (SignInIndex == 0) return;
    if (promptType == PromptType::SignIn) NetworkManager::SingIn(0, SignInIndex, 0, true).Forget();
    if (promptType == PromptType::Activity) NetworkManager::Activity(0, SignInIndex).Forget();
    // Closes without waiting for the server's answer. For other prompt types no request is sent,
    // and this is all that happens.
    CloseAndGoOn();
}

} // namespace Tamberlis::Panels
