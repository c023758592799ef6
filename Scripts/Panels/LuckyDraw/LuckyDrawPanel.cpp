/*
 * Runs the draw machine through three states held in two flags. InsertCoins sets
 * ActiveDrawingPrice, BtnStopDrawPrice adds isDrawingPrice and sends the request, and MakeReady
 * clears both. After a successful draw the flags stay set until the reward popup reports its
 * closing, or until the prompt event finds no awards; a failed draw clears them in AwaitDraw.
 * During the tutorial the ticket count is a scripted text, and the draws go through
 * GuideLuckyDraw.
 */
#include "Scripts/Panels/LuckyDraw/LuckyDrawPanel.h"

#include "Platform/Base/Console.h"
#include "Platform/Base/Format.h"
#include "Platform/Device/Preferences.h"
#include "Scripts/Actors/LuckyDrawSpine.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Android/HskCallbackListerner.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/Prompts.h"
#include "Scripts/Game/Services/AudioManager.h"
#include "Scripts/Panels/Shared/Tutorial.h"

namespace Tamberlis::Panels {
namespace {

constexpr int TooFewTicketsTip = 322;
/// Stored once a video has been watched here.
constexpr auto VideoWatchedKey = "Weibo3";

Ref<IInventoryDataSet> Tickets() {
    return DataSetManager::MyInventory()->LotteryMoney();
}

} // namespace

PanelEventCollection LuckyDrawPanel::PanelEvents() {
    using enum PanelEventId;
    return {
        {Close, &LuckyDrawPanel::Close},
        {ShowSettingPage, [] { PanelManager::Show(PanelId::System); }},
        {BtnUseOneTicket, [this] { InsertCoins(1); }},
        {BtnUseTenTicket, [this] { InsertCoins(10); }},
        {BtnStopDrawPrice, &LuckyDrawPanel::BtnStopDrawPrice},
        {BtnWatchAd, &LuckyDrawPanel::BtnWatchAd},
        {BtnWeiBo, [] { HskCallbackListerner::WeiBo(); }},
    };
}

void LuckyDrawPanel::RegisterEvents() {
    AddEventListener(PanelEventHandlerId::LuckyDrawClosePrompt, &LuckyDrawPanel::MakeReady);
    AddEventListener(PanelEventHandlerId::GuideLuckyDrawOver, &LuckyDrawPanel::GuideLuckyDrawOver);
    AddEventListener(PanelEventHandlerId::LuckyDrawPrompt, &LuckyDrawPanel::LuckyDrawPrompt);
    AddEventListener(PanelEventHandlerId::LotteryMoneyBind, &LuckyDrawPanel::LotteryMoneyBind);
}

void LuckyDrawPanel::OnShow(const Object&) {
    MakeReady();
    AudioManager::PlayBGM("luckydraw");
    // A PetID of 0 means that there is no cat to load, and the machine is shown without one.
    if (const std::uint32_t catId = DataSetManager::MyUser()->PetID) loadCatTask->Run(catId);
    LotteryMoneyBind();
    WeiBoInit();
    if (!Tutorial::IsOn()) return;
    GuideInit();
    // One ticket for the single draw and ten for the tenfold one. Later steps write "10" and "0"
    // in the same way.
    DataSet->TextMoney = "11";
}

void LuckyDrawPanel::OnClose() {
    video.Withdraw();
    AudioManager::PlayBGM("main");
}

Task<> LuckyDrawPanel::LoadCatAsync(CancellationToken, std::uint32_t catId) {
    const auto cat = co_await LDCats.Show(catId, DataSet->CatManager->Owner());
    GetComponent<LuckyDrawSpine>()->SetCatSpine(cat->GetComponent<SkeletonView>());
}

void LuckyDrawPanel::LotteryMoneyBind() {
    // The real amount must not overwrite the tutorial's scripted count, even when a change of the
    // inventory sends the bind event.
    if (!Tutorial::IsOn()) DataSet->TextMoney = Tickets() ? ToText(Tickets()->Amount()) : "";
}

void LuckyDrawPanel::WeiBoInit() {
    DataSet->ActiveWeibo = !Tutorial::IsOn() && Preferences::HasKey(VideoWatchedKey);
}

Task<> LuckyDrawPanel::BtnWatchAd() {
    AudioManager::PauseBGM();
    const auto report = co_await video.Watch();
    // Done before the report is checked, so the music also comes back when the video gave no
    // report.
    if (AudioManager::GetAudioMusic()) AudioManager::ResumeBGM();
    if (!report) co_return;
    // Any report sets the key, rewarded or not, and WeiBoInit then shows the button at once
    // outside the tutorial. Only a rewarded report is sent to the server.
    if (!Preferences::HasKey(VideoWatchedKey)) Preferences::SetString(VideoWatchedKey, "1");
    WeiBoInit();
    if (IsRewarded(*report)) NetworkManager::Advertising(*report).Forget();
}

void LuckyDrawPanel::InsertCoins(int tickets) {
    // Coins are already in, or a draw is running; a second insertion would change lotteryIndex
    // under it.
    if (DataSet->ActiveDrawingPrice) return;
    // Holding exactly the number asked for is enough: with ten tickets the tenfold draw goes
    // ahead, with nine it shows the tip.
    if (!Tutorial::IsOn() && Tickets() && Tickets()->Amount < tickets) return Prompts::ShowTip(TooFewTicketsTip);
    lotteryIndex = tickets;
    DataSet->ActiveDrawingPrice = true;
    GetComponent<LuckyDrawSpine>()->CoinConsume(tickets);
    if (Tutorial::IsOn()) Tutorial::PointAt(*DataSet->GuideTod);
}

void LuckyDrawPanel::BtnStopDrawPrice() {
    // The lever works once for each insertion: it needs coins in the machine and no earlier pull.
    if (isDrawingPrice || !DataSet->ActiveDrawingPrice) return;
    isDrawingPrice = true;
    GetComponent<LuckyDrawSpine>()->PullTod().Forget();
    if (Tutorial::IsOn()) DataSet->TextMoney = lotteryIndex == 1 ? "10" : "0";
    const Task<bool> draw =
        Tutorial::IsOn() ? NetworkManager::GuideLuckyDraw(lotteryIndex, true) : NetworkManager::LuckyDraw(lotteryIndex);
    AwaitDraw(draw).Forget();
}

Task<> LuckyDrawPanel::AwaitDraw(Task<bool> draw) {
    bool drawn = false;
    try {
        drawn = co_await draw;
    } catch (const Failure&) {
        // A thrown failure is logged and then treated like a draw that returned false.
        Console::Unobserved(std::current_exception());
    }
    // The flags stay set here, because the reveal is still to come and its closing event calls
    // MakeReady.
    if (drawn) co_return;
    MakeReady();
    if (Tutorial::IsOn()) GuideDrawAgain();
}

void LuckyDrawPanel::LuckyDrawPrompt() {
    // With nothing to reveal, the popup will not say that it is done.
    if (DataSetManager::LuckyDraw()->LuckyDrawAward->empty()) MakeReady();
    Prompts::ShowReward(PromptType::LuckyDraw);
}

void LuckyDrawPanel::MakeReady() {
    DataSet->ActiveDrawingPrice = isDrawingPrice = false;
}

} // namespace Tamberlis::Panels
