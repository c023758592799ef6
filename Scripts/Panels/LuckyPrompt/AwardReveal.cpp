/*
 * Puts the awards that OnShow hands over on screen: a lone one at once, several as a list that
 * grows with a pause after each. ShowPrompt picks the form and, for a draw, then sets the tip and
 * sends LuckyDrawClosePrompt. Both coroutines keep the value that showing had when they began.
 * Once a newer opening has raised it, they leave the data set alone, though a draw still sends its
 * event.
 */
#include <algorithm>

#include "Platform/Base/Format.h"
#include "Platform/Base/Random.h"
#include "Platform/Tasks/Waits.h"
#include "Scripts/Config/TipsConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/Services/AudioManager.h"
#include "Scripts/Panels/LuckyPrompt/LuckyPromptPanel.h"

namespace Tamberlis::Panels {
namespace {

constexpr double SecondsBetweenAwards = 0.25;

int TipForDraw(const AwardList& awards) {
    constexpr int OnlyFund = 112, SomethingElse = 113, FullBag = 120;
    // Ten awards get FullBag on a 0 from Random::Range; otherwise their contents decide.
    if (awards.Count() == 10 && Random::Range(0, 2) == 0) return FullBag;
    const auto isFund = [](const auto& award) { return award->OriginId == DataSetManager::Fund; };
    return std::ranges::all_of(awards, isFund) ? OnlyFund : SomethingElse;
}

} // namespace

Task<> LuckyPromptPanel::ShowPrompt(AwardList awards) {
    const int own = showing;
    const bool isDraw = promptType == PromptType::LuckyDraw;
    if (awards.Count() == 1)
        ShowOne(*awards[0]);
    else
        co_await ShowMany(awards);

    if (!isDraw) co_return;
    if (showing == own) SetTip(TipForDraw(awards));
    EventManager::Send(PanelEventHandlerId::LuckyDrawClosePrompt);
}

void LuckyPromptPanel::ShowOne(const IAwardDataSet& award) {
    AudioManager::PlayUI("luckdraw_4_get1");
    DataSet->ActiveSmallPanel = true;
    DataSet->SpritePriceOne = ToText(award.OriginId());
    DataSet->TextPriceOne = ToText(award.OriginNum());
    DataSet->ActiveFullicon = award.SeparateId != 0;
}

Task<> LuckyPromptPanel::ShowMany(AwardList awards) {
    const int own = showing;
    AudioManager::PlayUI(awards.Count() == 3 ? "luckdraw_4_get10" : "luckdraw_4_get10_2");
    // Stays true through the delays, so ten awards hold it for 10 × 0.25 = 2.5 seconds.
    DataSet->ActiveBigPanel = DataSet->ActivePromptClose = true;
    DataSet->ListBigPrices->Clear();
    for (const auto& award : awards) {
        LuckyPromptDataSet::ListBigPriceArrayElement cell;
        cell.SpritePriceIcon = ToText(award->OriginId());
        cell.TextPrice = ToText(award->OriginNum());
        DataSet->ListBigPrices->Add(cell);
        co_await Delay(SecondsBetweenAwards);
        // Clearing ActivePromptClose here would disturb the newer opening, whose own reveal may
        // have set it again.
        if (showing != own) co_return;
    }
    for (int index = 0; index < awards.Count(); ++index) {
        DataSet->ListBigPrices[index].ActiveFullicon = awards[index]->SeparateId != 0;
    }
    DataSet->ActivePromptClose = false;
}

void LuckyPromptPanel::SetTip(int tipId) {
    const TipsConfig* tip = TipsConfig::GetConfig(tipId);
    DataSet->TextTips = tip ? tip->Tips : "";
}

} // namespace Tamberlis::Panels
