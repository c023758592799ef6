/*
 * Turns a login into the stored account of the running game and restores it at a later start. Each
 * login operation posts its credentials without a token, and an accepted reply goes to
 * AccountLogin, which pulls the profile under the new token and only then replaces the shared
 * token and account, saves the account and sends EnterLogin. AccountInit goes the other way, from
 * the saved account to the token, with no request. GetOnlineTime sets the shared time from the
 * server's.
 */
#include "Platform/Base/Clock.h"
#include "Platform/Base/Console.h"
#include "Platform/Base/RunState.h"
#include "Platform/Base/Text.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Game/Android/HskCallbackListerner.h"
#include "Scripts/Game/Network/Request.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/Settings.h"

namespace Tamberlis::inline Logic {
namespace {

constexpr int LoginDays = 15;
constexpr int64_t LongAbsenceSeconds = 7 * 24 * 3600;

// The arguments are taken by value because the login operations forget this task and return while
// the request is still under way.
Task<> Login(std::string name, Request::Pairs credentials) {
    const auto result = co_await Request::PostAnonymous(std::move(name), std::move(credentials));
    if (const auto reply = Request::Accepted<LoginResponse>(result)) NetworkManager::AccountLogin(reply).Forget();
}

template <class Profile>
void TakeProfile(AccountInfo& account, const std::optional<Profile>& profile) {
    // Without a profile, icon and name stay as MakeAccount left them, and the login still goes
    // through.
    if (!profile) return;
    account.account_icon = Text::Replace(profile->Icon, "\\", "/");
    account.account_name = profile->Name;
}

AccountInfo MakeAccount(const std::string& token, const MyBasicResponse& basic) {
    AccountInfo account{.token = token, .account_ctime = basic.ctime, .account_type = basic.SDK};
    // Both times start equal, but AccountInit later renews only `account_newtime`, so LoginDays
    // counts from the login and not from the last start.
    account.account_time = account.account_newtime = Clock::Now().ToString();
    if (basic.SDK == "QQ") {
        TakeProfile(account, basic.QQ_Info);
    } else if (basic.SDK == "WX") {
        TakeProfile(account, basic.WX_Info);
    } else if (basic.SDK == "Quil") {
        const auto profile = basic.Quil_Info.value_or(QuilSDK{});
        account.account_name = profile.Name;
        account.openid = std::to_string(profile.openid);
    } else {
        account.account_icon = Settings::Current().DefaultAvatarUrl;
        account.account_name = "游客";
    }
    return account;
}

void JoinChannel(const AccountInfo& account) {
    HskCallbackListerner::startHeartbeat();
    HskCallbackListerner::notifyZone(Settings::Current().ChannelZoneId, "Quillet区", account.openid,
                                     account.account_name);
}

/// Asks for the profile under a token that is not yet the login's.
Task<Ref<MyBasicResponse>> PullProfileOf(std::string token) {
    // The body is built at once, so no other request ever sees a token whose login may still fail.
    std::swap(NetworkManager::TOKEN(), token);
    // The request copies the token while this call runs, so the second swap can put the former
    // token back before the answer comes.
    const auto profile = NetworkManager::PullMyBasic();
    std::swap(NetworkManager::TOKEN(), token);
    return profile;
}

} // namespace

AccountInfo& NetworkManager::Account_info() {
    return RunState<AccountInfo>();
}

std::string NetworkManager::USERTOKEN() {
    return Settings::Current().GuestToken;
}

Task<Ref<ClientVer>> NetworkManager::GetClientVersions(std::string ver) {
    co_return Request::Accepted<ClientVer>(co_await Request::PostAnonymous("getClientV", {{"v", ver}}));
}

Task<bool> NetworkManager::Ping() {
    co_return CheckResponse(*BuildArrayResponse<OKResponse>(co_await Request::PostAnonymous("ping", {})));
}

Task<> NetworkManager::GetOnlineTime() {
    const auto reply = co_await Request::Ask<OnlineTimeResponse>("updateOnlineTime");
    if (!reply) co_return;
    const auto now = DateTime::FromUnixSeconds(reply->Time); // fails for what is no time
    DataSetManager::Time() = now.ToUnixSeconds();
    // A gap of exactly 604800 seconds, one week, is not yet long; 604801 is.
    if (reply->LastTime < reply->Time - LongAbsenceSeconds) Console::Log("cat goaway");
}

void NetworkManager::LoginQQ(const std::string& accessToken, const std::string& openid) {
    Login("loginQQ", {{"a", accessToken}, {"b", openid}}).Forget();
}

void NetworkManager::LoginWX(const std::string& code) {
    Login("loginWX", {{"a", code}}).Forget();
}

void NetworkManager::LoginQuil(const std::string& accessToken, const std::string& uid) {
    Login("loginQuil", {{"a", accessToken}, {"b", uid}}).Forget();
}

void NetworkManager::LoginGuest(const std::string& userToken) {
    Login("loginGuest", {{"userToken", userToken}}).Forget();
}

Task<Ref<OKResponse>> NetworkManager::GuestUpQQ(std::string userToken) {
    co_return BuildResponse<OKResponse>(co_await Request::PostAnonymous("guest_up_QQ", {{"userToken", userToken}}));
}

Task<Ref<OKResponse>> NetworkManager::GuestUpWX(std::string a, std::string b) {
    co_return BuildResponse<OKResponse>(co_await Request::PostAnonymous("guest_up_WX", {{"a", a}, {"b", b}}));
}

Task<Ref<MyBasicResponse>> NetworkManager::PullMyBasic() {
    co_return BuildResponse<MyBasicResponse>(co_await Request::Post("pullMyBasic"));
}

Task<> NetworkManager::AccountLogin(Ref<LoginResponse> resp) {
    if (resp->ErrorCode != 0) co_return;
    // Until this second request has succeeded nothing is changed, so a refused or lost profile
    // leaves the former token and account in place.
    const auto basic = co_await PullProfileOf(resp->Token);
    if (!CheckResponse(*basic)) co_return;
    TOKEN() = resp->Token;
    Account_info() = MakeAccount(resp->Token, *basic);
    if (basic->SDK == "Quil") JoinChannel(Account_info());
    Account_info().Store();
    EventManager::Send(PanelEventHandlerId::EnterLogin, resp);
}

bool NetworkManager::AccountInit() {
    auto& account = Account_info();
    account = AccountInfo::Load().value_or(AccountInfo{});
    const auto loginTime = DateTime::TryParse(account.account_time);
    // An `account_time` that does not parse counts as no login, and exactly 15 days still passes.
    // On false the token is untouched, though the account has already been replaced by what was
    // loaded.
    if (!loginTime || (Clock::Now() - *loginTime).TotalDays() > LoginDays) return false;
    TOKEN() = account.token;
    account.account_newtime = Clock::Now().ToString();
    account.Store();
    return true;
}

void NetworkManager::AccountLogout() {
    AccountInfo::Delete();
    // A login whose requests are still under way is cancelled by this, so it cannot store its
    // account again after the deletion.
    DropPendingReplies();
}

} // namespace Tamberlis::inline Logic
