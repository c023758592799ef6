#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Tasks/Task.h"
#include "Scripts/Core/Utils/HttpUtils.h"
#include "Scripts/Data/Assets.h"
#include "Scripts/Data/Bills.h"
#include "Scripts/Data/Dreams.h"
#include "Scripts/Game/Ads/IAdProvider.h"
#include "Scripts/Game/Network/AccountInfo.h"
#include "Scripts/Game/Network/AccountReplies.h"
#include "Scripts/Game/Network/GameReplies.h"

namespace Tamberlis::inline Logic {

/// One key of a request's body, with its value as JSON.
struct RequestPair {
    template <class T>
    RequestPair(std::string key, const T& value) : Key(std::move(key)), Value(ToJson(value, Rules())) {}

    std::string Key;
    std::string Value;

private:
    static const JsonSettings& Rules();
};

/// The client of the game server, one operation a request. Nothing is retried, timed out or queued.
///
/// A refusal opens the message box with the code's tip; a lost answer is silent. Both change nothing and give false or
/// null. A reply that cannot be read fails the task, and one that arrives after a logout cancels it.
/// Positions count from 0. Screens change the books through DataSetManager, which keeps its lists in step.
class NetworkManager {
public:
    // The convention of every request
    static std::string& TOKEN();
    static std::string GetTOKEN() { return TOKEN(); }
    static OrderedMap<std::string, std::string> HEADERS() { return {{"Content-Type", "application/json"}}; }
    static std::string HTTPS_SERVER_URL();
    static std::string HTTP_SERVER_URL();
    static std::string BuildUrl(const std::string& subPath);
    static std::string BuildRequestContent(const List<RequestPair>& parameters);
    /// These three are defined in Request.h.
    template <class T>
    static Ref<T> BuildResponse(const HttpResponse& result);
    template <class T>
    static Ref<NetworkArrayResponse<T>> BuildArrayResponse(const HttpResponse& result);
    template <class Key, class Value>
    static Ref<NetworkDictionaryResponse<Key, Value>> BuildDictionaryResponse(const HttpResponse& result);
    /// Whether the request succeeded; shows the tip of a server's error code.
    static bool CheckResponse(const NetworkResponse& response);
    /// Cancels every request that is under way when its reply arrives.
    static void DropPendingReplies();

    // Login, account and clock
    static AccountInfo& Account_info();
    static std::string USERTOKEN();
    static Task<Ref<ClientVer>> GetClientVersions(std::string ver);
    static Task<bool> Ping();
    static Task<> GetOnlineTime();
    /// A login that succeeds ends with the event EnterLogin.
    static void LoginQQ(const std::string& accessToken, const std::string& openid);
    static void LoginWX(const std::string& code);
    static void LoginQuil(const std::string& accessToken, const std::string& uid);
    static void LoginGuest(const std::string& userToken = USERTOKEN());
    /// These three give the reply whatever its error code, and show nothing.
    static Task<Ref<OKResponse>> GuestUpQQ(std::string userToken);
    static Task<Ref<OKResponse>> GuestUpWX(std::string a, std::string b);
    static Task<Ref<MyBasicResponse>> PullMyBasic();
    static Task<> AccountLogin(Ref<LoginResponse> resp);
    /// Restores the stored login, and tells whether there was one of the last 15 days.
    static bool AccountInit();
    /// Deletes the stored login and drops the replies that are still to come.
    static void AccountLogout();

    // Entries and fixed records; a date is "yyyyMMdd"
    static Task<ChangeResult> AddReceipt(std::string date, Ref<IReceiptDataSet> receipt);
    static Task<ChangeResult> EditReceipt(std::string date, Ref<IReceiptDataSet> receipt, int index);
    static Task<ChangeResult> DeleteReceipt(std::string date, int index);
    static Task<ChangeResult> EditBillInfo(std::string date, uint32_t sticker, std::optional<std::string> remark);
    static Task<ChangeResult> AddFixedReceipt(int day, Ref<IReceiptDataSet> data);
    static Task<ChangeResult> DeleteFixedReceipt(int day, int index);
    /// Appends the new record and then deletes the old one, so that no failure loses it.
    static Task<ChangeResult> EditFixedReceipt(int day, int index, Ref<IReceiptDataSet> data);
    /// Pulls the bills of the present month, or of the month of that date.
    static Task<> PullReceipts();
    static Task<> PullReceipts(DateTime month);
    static Task<> PullFixedReceipts();
    /// Pulls the fixed records and the present month, and marks today's budget.
    static Task<> PullAll();

    // Accounts, investments and their password
    static Task<> PullBankCards();
    static Task<ChangeResult> AddBankCard(Ref<IAssetsDataSet> data);
    static Task<ChangeResult> EditBankCard(Ref<IAssetsDataSet> data, int index);
    static Task<ChangeResult> DeleteBankCard(int index);
    static Task<> PullInvestCards();
    static Task<ChangeResult> AddAssetCard(Ref<IInvestDataSet> data);
    static Task<ChangeResult> EditAssetCard(Ref<IInvestDataSet> data, int index);
    static Task<ChangeResult> DeleteAssetCard(int index);
    static Task<Ref<AssetPassword>> CheckAssetPassword(std::string md5);
    /// Sets the password to that digest; with an empty one, asks whether there is a password.
    static Task<Ref<AssetPassword>> SetAssetPassword(std::string md5);

    // Dreams
    static Task<> PullDreams();
    static Task<> PullCompleteDreams();
    static Task<bool> SetDream(int id, Ref<IDreamDataSet> data, bool ispull);
    /// Reports that the dream's end was shown, and pulls the concluded dreams.
    static Task<bool> CompleteDream(int id);

    // Cats and rooms; a change shows through the events of the pull that follows it
    static Task<> PullCats();
    static Task<bool> ChangeCatState(uint32_t id, int state);
    static Task<bool> SetCatAttribute(std::string catID, std::string type, std::string value);
    static Task<> PullScenes();
    static Task<bool> ChangeScene(uint32_t id);
    /// Puts one part into its room and takes another out; 0 stands for none.
    static Task<bool> ChangeDecoration(uint32_t addId, uint32_t takeId, bool ispull);

    // Shop and inventory
    static Task<> PullShopItems();
    static Task<> PullSuit();
    static Task<> PullInventory();
    static Task<bool> BuyItem(uint32_t id, int num);
    /// Uses or wears the stack of that `ArryIndex` on the cat of that object id; without a cat, takes it off.
    static Task<bool> ConsumeItem(uint32_t id, int index, std::optional<std::string> CatEat);
    static Task<Ref<OnAwardSuit>> AwardSuit(int id);
    static Task<bool> CouldDoAction(std::string actionid);
    static Task<bool> TestGetItem(uint32_t type, uint32_t num);

    // Rewards; `singin` is 1 to read today's state and 0 to claim, `bigindex` the chosen prize from 1, or 0
    static Task<> PullSignIn();
    static Task<bool> SingIn(int singin, int bigindex, int isdouble, bool isshowUI);
    static Task<> PullActivity();
    static Task<bool> Activity(int singin, int bigindex);
    /// Makes the tutorial's draw of 1 or 10; with 0, asks whether the tutorial is still to be played.
    static Task<bool> GuideLuckyDraw(int num, bool isShow);
    static Task<bool> LuckyDraw(int num);
    /// Reports a watched video and shows its award.
    static Task<bool> Advertising(AdReport dicInfo);
};

} // namespace Tamberlis::inline Logic
