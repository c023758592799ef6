/*
 * Ties the request names that the app sends to the functions that serve them. The handlers come
 * from the account, book, home and reward headers and share one signature, so a single table can
 * hold them all. Each row also settles whether the request needs a token.
 */
#include "Server/Routes.h"

#include "Server/Accounts/Login.h"
#include "Server/Accounts/Password.h"
#include "Server/Books/Bills.h"
#include "Server/Books/Cards.h"
#include "Server/Books/Dreams.h"
#include "Server/Books/FixedRecords.h"
#include "Server/Home/Cats.h"
#include "Server/Home/Inventory.h"
#include "Server/Home/ItemUse.h"
#include "Server/Home/Rooms.h"
#include "Server/Home/Shop.h"
#include "Server/Rewards/DailyRewards.h"
#include "Server/Rewards/Draws.h"

namespace Tamberlis::Server {

// The order of the values in a row is that of the fields of `Route`. A new request needs its
// handler's header above and a row here. The names are what the app sends, so renaming one here
// alone cuts the app off from its handler.
const std::vector<Route>& Routes() {
    // A row without this constant keeps the default of `NeedsToken`, which is true, so a request
    // goes without a token only where its row says so. That holds for the version check, the ping,
    // the logins and the guest upgrades.
    constexpr bool NoToken = false;
    // The table is built on the first call, which C++ makes safe even when several threads arrive
    // together, and is constant from then on. The `string_view` names point at literals, which
    // last as long as the program.
    static const std::vector<Route> routes = {
        {"getClientV", CheckVersion, NoToken},
        {"ping", Ping, NoToken},
        {"loginQQ", LoginQQ, NoToken},
        {"loginWX", LoginWeChat, NoToken},
        {"loginQuil", LoginChannel, NoToken},
        {"loginGuest", LoginGuest, NoToken},
        {"guest_up_QQ", UpgradeGuestToQQ, NoToken},
        {"guest_up_WX", UpgradeGuestToWeChat, NoToken},
        {"pullMyBasic", PullProfile},
        {"updateOnlineTime", UpdateOnlineTime},
        {"setPasswd1", SetPassword},
        {"checkPasswd1", CheckPassword},

        {"pullBills", PullBills},
        {"addAnBill", AddBill},
        {"editAnBill", EditBill},
        {"delAnBill", DeleteBill},
        {"pullGuDingShouZhi", PullFixedRecords},
        {"addAnGuDingShouZhi", AddFixedRecord},
        {"delAnGuDingShouZhi", DeleteFixedRecord},
        {"pullCard1", PullCards},
        {"addAnCard1", AddCard},
        {"editAnCard1", EditCard},
        {"delAnCard1", DeleteCard},
        {"pullCard2", PullInvestments},
        {"addAnCard2", AddInvestment},
        {"editAnCard2", EditInvestment},
        {"delAnCard2", DeleteInvestment},
        {"pullDreams", PullDreams},
        {"pullDreams2", PullDreamReports},
        {"setAnDream", SetDream},
        {"achieveAnDream", ConcludeDream},

        {"pullCats", PullCats},
        {"changeCatStat", ChooseCat},
        {"editAnCat", RenameCat},
        {"pullMyRoom", PullRoom},
        {"changeRoom", ChangeRoom},
        {"changeAddon", ChangeRoomPart},
        {"pullInventory", PullInventory},
        {"consumeItem", UseItem},
        {"whatthefuckkk", GrantForDebugging},
        {"pullShopItems", PullShop},
        {"shopBuy", Buy},
        {"pullSuit", PullClaimedSets},
        {"awardSuit", ClaimSetGift},

        {"couldDoAction", MayDoAction},
        {"getQianDaoConfig", PullSignInDays},
        {"qiandao", SignIn},
        {"getHuoDongJLConfig", PullActivityDays},
        {"takeHuoDongJL", TakeActivity},
        {"lifeHuoDong", TutorialDraw},
        {"chouJiang", LuckyDraw},
        {"visitAd", RewardVideo},
    };
    // The reference stays valid until the program ends, so callers may keep it.
    return routes;
}

} // namespace Tamberlis::Server
