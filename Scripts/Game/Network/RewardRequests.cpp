/*
 * Asks the server for sign-in, activity, draw and advertising rewards and carries accepted replies
 * into the shared data sets. A request goes out through Request, and a refused one comes back as
 * null or false and changes nothing here. After an accepted reward the code updates the data set
 * first, then starts an inventory pull without waiting for it, and only then or just before it
 * raises the event or popup that shows the reward. Screens therefore find the new state when they
 * are told to refresh.
 */
#include "Platform/Base/Console.h"
#include "Platform/Device/Preferences.h"
#include "Scripts/Config/ItemId.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Game/Android/HskCallbackListerner.h"
#include "Scripts/Game/Network/Request.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/Prompts.h"

namespace Tamberlis::inline Logic {
namespace {

constexpr auto SevenDayActivity = "B1";
constexpr int ReadState = 1;
constexpr int ActivityClaimed = 8;
constexpr auto RoleReportedKey = "QuilletCreateRole";

// A bigindex of 0 means that the field is left out rather than sent as 0: (2, 0) gives only a=2,
// while (2, 5) gives a=2 and b=5.
Request::Pairs ClaimPairs(int singin, int bigindex) {
    Request::Pairs pairs{{"a", singin}};
    if (bigindex != 0) pairs.emplace_back("b", bigindex);
    return pairs;
}

// The list must not be null. An empty one leaves the award list of the draw before in place, yet
// the event is still sent.
void Reveal(const Ref<AwardList>& awards) {
    if (!awards->empty()) DataSetManager::LuckyDraw()->LuckyDrawAward = awards;
    EventManager::Send(PanelEventHandlerId::LuckyDrawPrompt);
}

// The mark is stored in the preferences before the report goes out, so a later call on the same
// device stops at the first check.
void ReportRoleOnce() {
    const auto& account = NetworkManager::Account_info();
    if (account.account_type != "Quil" || Preferences::HasKey(RoleReportedKey)) return;
    Preferences::SetInt(RoleReportedKey, 1);
    HskCallbackListerner::createRole(account.account_name, account.openid);
}

// Guide mode stays on until the reply's Done is 1. A refused request leaves the mode as it was and
// gives false.
Task<bool> PullGuideMode() {
    const auto reply = co_await Request::Ask<LuckyDrawResponse>("lifeHuoDong", {{"a", "A1"}, {"b", 1}});
    if (reply) DataSetGameConfig::GuideMode() = reply->Done != 1;
    co_return reply != nullptr;
}

} // namespace

Task<> NetworkManager::PullSignIn() {
    const auto table = co_await Request::AskList<Ref<ISignInDataSet>>("getQianDaoConfig");
    if (table) DataSetManager::SignIn()->SignIn = table;
}

Task<bool> NetworkManager::SingIn(int singin, int bigindex, int isdouble, bool isshowUI) {
    auto pairs = ClaimPairs(singin, bigindex);
    pairs.emplace_back("d", isdouble);
    const auto result = co_await Request::Post("qiandao", pairs);
    if (!Request::Accepted<OKResponse>(result)) co_return false;
    // The same body is read twice: once as a plain reply to see whether it was accepted, and here
    // as the day's sign-in state.
    DataSetManager::MyUser()->SignIn = Request::Reread<ISignInTodayDataSet>(result);
    // A call with this value only refreshes the state, so it ends before the pull, the event and
    // the popup.
    if (singin == ReadState) co_return true;
    PullInventory().Forget();
    EventManager::Send(PanelEventHandlerId::SigninUIUpdata);
    if (isshowUI) Prompts::ShowReward(PromptType::SignIn);
    co_return true;
}

Task<> NetworkManager::PullActivity() {
    const auto activities = co_await Request::AskList<Ref<IActivitysDataSet>>("getHuoDongJLConfig");
    if (!activities) co_return;
    for (const auto& activity : *activities) {
        // Entries with other ids are passed over. If none matches, the stored activity stays as it
        // is.
        if (activity->Id == SevenDayActivity) DataSetManager::Activity() = activity;
    }
}

Task<bool> NetworkManager::Activity(int singin, int bigindex) {
    const auto states =
        co_await Request::AskList<Ref<IActivityTodayDataSet>>("takeHuoDongJL", ClaimPairs(singin, bigindex));
    if (!states) co_return false;
    // This is a reference into the user's data, so the assignment in the loop stores the new state
    // directly.
    auto& today = DataSetManager::MyUser()->Activity;
    for (const auto& state : *states) {
        if (state->Id == SevenDayActivity) today = state;
    }
    // Accepted but not claimed still counts as success; it just brings no reward to show. The null
    // check covers a user for whom no state has been stored yet.
    if (!today || today->State != ActivityClaimed) co_return true;
    PullInventory().Forget();
    EventManager::Send(PanelEventHandlerId::ActivityUIUpdata, ActivityClaimed);
    Prompts::ShowReward(PromptType::Activity);
    co_return true;
}

Task<bool> NetworkManager::GuideLuckyDraw(int num, bool isShow) {
    // Zero draws nothing and only asks for the guide mode. Of the other counts, 10 is sent as A2
    // and the rest as A1.
    if (num == 0) co_return co_await PullGuideMode();
    const auto reply = co_await Request::Ask<LuckyDrawResponse>("lifeHuoDong", {{"a", num == 10 ? "A2" : "A1"}});
    if (!reply) co_return false;
    if (isShow) Reveal(ParseAwards(reply->LifeArr));
    PullInventory().Forget();
    if (num == 1) ReportRoleOnce();
    co_return true;
}

Task<bool> NetworkManager::LuckyDraw(int num) {
    const auto reply = co_await Request::Ask<LuckyDrawResponse>("chouJiang", {{"a", num == 10 ? 2 : 1}});
    if (!reply) co_return false;
    const auto awards = ParseAwards(reply->Arr);
    for (const auto& award : *awards) {
        // The inventory pull further down is separate from the cats, so an award of this kind
        // starts a pull of its own.
        if (ItemId::Kind(award->OriginId) == 7) PullCats().Forget();
    }
    // This has to come before Reveal, which hands the list to the popup's data set and announces
    // it.
    AttachSeparate(*awards, reply->Seperate);
    Reveal(awards);
    PullInventory().Forget();
    co_return true;
}

// The report's keys become the field names of the request unchanged, so the caller decides what is
// sent.
Task<bool> NetworkManager::Advertising(AdReport dicInfo) {
    Request::Pairs pairs;
    for (const auto& [key, value] : dicInfo) {
        Console::Log("广告数据：key =" + key + "      Value =" + value);
        pairs.emplace_back(key, value);
    }
    const auto award = co_await Request::Ask<ItemAward>("visitAd", pairs);
    if (!award) co_return false;
    DataSetManager::GetLuckyHearten(award->ItemId, award->num, PromptType::VideoAward);
    PullInventory().Forget();
    co_return true;
}

} // namespace Tamberlis::inline Logic
