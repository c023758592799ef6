/*
 * Holds the hub's shared state and runs the start-up pull. Roots carries what belongs to one login
 * and Hub what outlasts it; the accessors hand out references into these two. Init replaces the
 * Roots for a new login, and InitNetManager then fills them from the server, waiting for some
 * pulls and only starting the others. Init has to run before the pulls, because it drops replies
 * that are still to come.
 */
#include "Scripts/Game/Hub/DataSetManager.h"

#include "Platform/Base/Clock.h"
#include "Platform/Base/RunState.h"
#include "Scripts/Data/DataSetJson.h"
#include "Scripts/Game/Hub/ListSync.h"
#include "Scripts/Game/Network/NetworkManager.h"

namespace Tamberlis::inline Logic {
namespace {

/// What belongs to one login.
struct Roots {
    Ref<IMyUserDataSet> MyUser = DataSetFactory::Instantiate<IMyUserDataSet>();
    Ref<IPetsDataSet> MyCat = DataSetFactory::Instantiate<IPetsDataSet>();
    Ref<ISceneDataSet> MyScene = DataSetFactory::Instantiate<ISceneDataSet>();
    Ref<IDreamsDataSet> MyDream = DataSetFactory::Instantiate<IDreamsDataSet>();
    Ref<IItemsDataSet> ShopItems = DataSetFactory::Instantiate<IItemsDataSet>();
    Ref<IInventoriesDataSet> MyInventory = DataSetFactory::Instantiate<IInventoriesDataSet>();
    Ref<ISignInsDataSet> SignIn = DataSetFactory::Instantiate<ISignInsDataSet>();
    Ref<ILuckyDrawDataSet> LuckyDraw = DataSetFactory::Instantiate<ILuckyDrawDataSet>();
    JsonSettings JsonRules = MakeDataSetJsonSettings();
    // Kept here so that a new login starts with the answer unknown and must ask the server again.
    bool IsAssetPasswordKnown = false;
};

/// What outlasts a logout.
struct Hub {
    int64_t Time = 0;
    // Init leaves this alone, so it stays true through a later login.
    bool IsInitNetManager = false;
    bool GuideMode = false;
    Ref<IActivitysDataSet> Activity;
};

// Starts the requests without waiting for them, so code that needs this data can't assume it has
// arrived when InitNetManager ends.
void PullTheRest() {
    NetworkManager::PullSuit().Forget();
    NetworkManager::PullShopItems().Forget();
    NetworkManager::PullSignIn().Forget();
    NetworkManager::SingIn(1, 0, 0, true).Forget();
    NetworkManager::PullCompleteDreams().Forget();
    NetworkManager::PullActivity().Forget();
    NetworkManager::Activity(1, 0).Forget();
    NetworkManager::PullFixedReceipts().Forget();
    NetworkManager::PullBankCards().Forget();
    NetworkManager::PullInvestCards().Forget();
}

} // namespace

bool& DataSetGameConfig::GuideMode() {
    return RunState<Hub>().GuideMode;
}

// The reference leads to the slot in Roots, which holds a new object after Init. A copied Ref
// keeps the old login's object alive, and changes made to it no longer reach the hub.
const Ref<IMyUserDataSet>& DataSetManager::MyUser() {
    return RunState<Roots>().MyUser;
}

const Ref<IPetsDataSet>& DataSetManager::MyCat() {
    return RunState<Roots>().MyCat;
}

const Ref<ISceneDataSet>& DataSetManager::MyScene() {
    return RunState<Roots>().MyScene;
}

const Ref<IDreamsDataSet>& DataSetManager::MyDream() {
    return RunState<Roots>().MyDream;
}

const Ref<IItemsDataSet>& DataSetManager::ShopItems() {
    return RunState<Roots>().ShopItems;
}

const Ref<IInventoriesDataSet>& DataSetManager::MyInventory() {
    return RunState<Roots>().MyInventory;
}

const Ref<ISignInsDataSet>& DataSetManager::SignIn() {
    return RunState<Roots>().SignIn;
}

const Ref<ILuckyDrawDataSet>& DataSetManager::LuckyDraw() {
    return RunState<Roots>().LuckyDraw;
}

const JsonSettings& DataSetManager::JsonSerializerSettings() {
    return RunState<Roots>().JsonRules;
}

bool& DataSetManager::IsAssetPasswordKnown() {
    return RunState<Roots>().IsAssetPasswordKnown;
}

// Not const, unlike the login's roots, so that a caller can put a new activity in place.
Ref<IActivitysDataSet>& DataSetManager::Activity() {
    return RunState<Hub>().Activity;
}

int64_t& DataSetManager::Time() {
    return RunState<Hub>().Time;
}

bool DataSetManager::IsInitNetManager() {
    return RunState<Hub>().IsInitNetManager;
}

// Pending replies and the list syncs go first, so that nothing left from the old login can write
// into the new user's data. Assigning {} runs the member initializers of Roots again, which makes
// new empty data sets.
void DataSetManager::Init() {
    NetworkManager::DropPendingReplies();
    ListSync::ForgetAll();
    RunState<Roots>() = {};
}

Task<> DataSetManager::InitNetManager() {
    co_await NetworkManager::GetOnlineTime();
    co_await NetworkManager::GuideLuckyDraw(0, true);
    // Not awaited, so the start doesn't depend on this answer; HasAssetPassword asks again if the
    // state is still unknown.
    NetworkManager::SetAssetPassword("").Forget();
    co_await NetworkManager::PullCats();
    co_await NetworkManager::PullScenes();
    co_await NetworkManager::PullInventory();
    co_await NetworkManager::PullDreams();
    co_await NetworkManager::PullAll();
    PullTheRest();
    // True means that the awaited pulls have ended, not that the replies to PullTheRest are in.
    RunState<Hub>().IsInitNetManager = true;
}

DateTime DataSetManager::GetToday() {
    // A Time of 0 means that no server time is known, not the start of 1970.
    return Time() == 0 ? Clock::UtcNow() : DateTime::FromUnixSeconds(Time());
}

DateTime DataSetManager::GetRegisterTime() {
    const auto created = DateTime::FromUnixSeconds(NetworkManager::Account_info().account_ctime);
    // Cuts off the time of day: 90000 seconds is 01:00 on 2 January 1970 and gives midnight of
    // that day. The kind is then cleared, so the date is no longer tagged as UTC.
    return created.Date().WithKind(DateTimeKind::Unspecified);
}

} // namespace Tamberlis::inline Logic
