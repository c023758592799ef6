/*
 * Drives the network layer and the data sets behind it from a request to its booked result:
 * purchases, cats, rooms, daily rewards, draws and dreams. A test on the logged-in fixture sends a
 * request, then reads the state back from the data-set manager, together with the events, tips and
 * request names collected on the way. Taking events or names empties their record, so what a
 * set-up step caused is cleared before an exact list is checked. Canned replies supply the
 * malformed answers, and a restart shows what a new start finds again.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "Platform/Base/Format.h"
#include "Platform/Base/Random.h"
#include "Scripts/Config/ShopCatsConfig.h"
#include "Scripts/Game/Hub/ShopDecorationManager.h"
#include "Tests/Support/GameRun.h"

namespace Tamberlis {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Hub = DataSetManager;
using Net = NetworkManager;

class PlayedGame : public GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        LogIn();
    }

    /// Waits for a request that must succeed, and for the pulls that follow it.
    static void Do(const Task<bool>& request) {
        EXPECT_TRUE(Finish(request));
        Settle();
    }

    // Sends one request per id, then throws away the events and request names they caused, so that
    // the exact lists checked next hold only the tested action. An empty list grants nothing and
    // just clears both records.
    void Grant(const List<uint32_t>& ids, uint32_t amount = 1) {
        for (const auto id : ids) Do(Net::TestGetItem(id, amount));
        TakeEvents();
        web->TakeNames();
    }

    static List<uint32_t> TakeAwards() {
        List<uint32_t> ids;
        // The exchange leaves an empty list behind, so a second call returns just the awards added
        // since the first.
        for (const auto& award : std::exchange(*Hub::LuckyDraw()->LuckyDrawAward, {})) ids.push_back(award->OriginId);
        return ids;
    }
};

TEST_F(PlayedGame, APurchaseIsBookedAtOnceAsTheServerLaterConfirms) {
    Grant({Hub::Fund}, 5000);
    for (const auto& [id, count] : {std::pair{1001001u, 2}, {1000014u, 3}}) {
        // Worked out before the purchase as balance minus price times count, so it depends on
        // neither the reply nor the pulls.
        const int fund = Hub::GetBalance(Hub::Fund) - Hub::GetShopItemInfo(id)->Price * count;
        EXPECT_TRUE(Finish(Net::BuyItem(id, count)));
        // Finish without Settle leaves the follow-up pulls pending, so these are the events of the
        // immediate booking. Using Do here would mix in those of the pulls.
        EXPECT_THAT(TakeEvents(), ElementsAre("4204", "4101", "3206"));
        // Read after the purchase, because the booking itself may change the tickets; the pulls
        // must then leave this number alone.
        const int tickets = Hub::GetBalance(Hub::LotteryMoney);
        EXPECT_EQ(Hub::GetBalance(Hub::Fund), fund);
        Settle();
        TakeEvents();
        EXPECT_EQ(Hub::GetBalance(Hub::Fund), fund);
        EXPECT_EQ(Hub::GetBalance(Hub::LotteryMoney), tickets);
    }
    EXPECT_THAT(tips, ElementsAre(31));
    // Two pieces went out in one request and BuyNum is 1, so it can't be read as the number of
    // pieces bought.
    EXPECT_EQ(Hub::GetItemInfo(1001001)->BuyNum(), 1);
}

TEST_F(PlayedGame, ACatIsAdoptedRenamedAndChosen) {
    Grant({Hub::Fund, Hub::CatMoney}, 5000);
    // Two days pass before the adoption, so a day count of 1 shows that counting starts at the
    // adoption and not at the login.
    clock->Advance(TimeSpan::FromDays(2));
    Hub::GetTempCat(700103);
    EXPECT_TRUE(Finish(Net::BuyItem(700103, 1)));
    const std::string objectId = Hub::GetPetInfo(700103)->ObjectId;
    EXPECT_NE(objectId, "");
    EXPECT_EQ(Hub::GetCatAdoptDays(700103), 1);

    Do(Net::SetCatAttribute(objectId, "Name", "团子"));
    TakeEvents();
    Hub::SetDefaultCat(700103);
    Settle();
    EXPECT_THAT(TakeEvents(), ElementsAre("3205", "3010", "3001"));
    // Passing 0 asks for the chosen cat instead of a given id, so this one name proves both the
    // choice and the rename.
    EXPECT_EQ(Hub::GetPetInfo(0)->Name(), "团子");
}

TEST_F(PlayedGame, TheCatsLookFollowsItsAgeAndItsLowestValue) {
    const auto& row = ShopCatsConfig::At(700101);
    const auto cat = Hub::GetPetInfo(0);
    // 60 still gives the plain look. Further down a mood of 59 is enough for the "_Z" one while
    // hunger stays at 60, so the lower value decides.
    cat->HungryValue = 60;
    EXPECT_EQ(Hub::CatNameEvent(), row.Spine1 + "/");
    cat->MoodValue = 59;
    // Moves the time on by 604799 seconds, one short of seven days. The single second added below
    // crosses the limit and switches the name from Spine1 to Spine2.
    Hub::Time() += 7 * 86400 - 1;
    EXPECT_FALSE(Hub::IsCatInSpecial(700101));
    EXPECT_EQ(Hub::CatNameEvent(), row.Spine1 + "_Z/");
    ++Hub::Time();
    EXPECT_EQ(Hub::CatName(), row.Spine2);
}

TEST_F(PlayedGame, ItemsAreUsedAndWornByTheirPlaceInTheInventory) {
    Grant({80030102});
    const std::string cat = Hub::GetPetInfo(0)->ObjectId;
    EXPECT_TRUE(Finish(Net::ConsumeItem(1001001, Hub::GetBackpackIndex(1001001), cat)));
    EXPECT_THAT(TakeEvents(), ElementsAre("3007"));
    // A request carries the item's place in the inventory, so the next index has to be looked up
    // in the list as it stands after the last use.
    Settle();
    Do(Net::ConsumeItem(80030102, Hub::GetBackpackIndex(80030102), cat));
    EXPECT_THAT(TakeEvents(), Contains("3005"));
    EXPECT_EQ(Hub::MyInventory()->InventoryInfo->At("8003")->front()->CatObjId(), cat);

    web->TakeNames();
    EXPECT_FALSE(Finish(Net::ConsumeItem(80030102, 1, "")));
    // The empty cat id is left out of the body instead of being sent as an empty string. Although
    // the use fails, the inventory is pulled again.
    EXPECT_EQ(web->Body("consumeItem"), R"({"Id":80030102,"a":1})");
    EXPECT_THAT(web->TakeNames(), ElementsAre("consumeItem", "pullInventory"));
}

TEST_F(PlayedGame, ARoomIsFurnishedFromItsOwnPartsAndItsGiftClaimed) {
    Grant({90010301, 90020101});
    Do(Net::ChangeDecoration(90010301, 0, true));
    EXPECT_EQ(web->Body("changeAddon"), R"({"a":"90010301"})");
    // The lookup gets another id that starts with 9001 and still finds the part just put on, so
    // the set is found by what the ids share and not by the exact part.
    EXPECT_THAT(Hub::GetPartsInfo(90010501)->parts->Values(), ElementsAre(90010301));

    Grant(ShopDecorationManager::GetPartIds(90020101));
    Hub::SetBgAssembly(90020101);
    Settle();
    // Once the room has changed, the former room's id yields an empty reference, so callers have
    // to check the result before reading its parts.
    EXPECT_FALSE(Hub::GetPartsInfo(90010101));
    EXPECT_GT(Hub::GetPartsInfo(90020101)->parts->Count(), 3);

    EXPECT_GT(Finish(Net::AwardSuit(90020101))->SuitBonusAmount, 0);
    Restart();
    EXPECT_THAT(*Hub::ShopItems()->ReachSuitIDS, ElementsAre("90020101"));
    EXPECT_THAT(tips, IsEmpty());
}

TEST(RandomFurnishing, ShufflesWithEveryOrderAsLikelyAsAnother) {
    // The fixed seed makes the counts repeatable. Three ids have 6 orders, so 6000 rounds give
    // about 1000 each with a standard deviation near 29; the margin of 150 is about five of those.
    Random::Seed(7);
    const auto order = [](List<uint32_t> ids) {
        List<Ref<IInventoryDataSet>> stacks;
        for (const auto id : ids) {
            stacks.push_back(DataSetFactory::Instantiate<IInventoryDataSet>());
            stacks.back()->Id = id;
        }
        std::string shuffled;
        for (const auto& stack : Hub::ListRandom(stacks)) shuffled += ToText(stack->Id());
        return shuffled;
    };
    std::map<std::string, int> seen;
    for (int round = 0; round < 6000; ++round) ++seen[order({1, 2, 3})];
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [shuffled, count] : seen) EXPECT_NEAR(count, 1000, 150) << shuffled;
    std::set<std::string> pairs;
    for (int round = 0; round < 50; ++round) pairs.insert(order({1, 2}));
    EXPECT_THAT(pairs, ElementsAre("12", "21"));
    EXPECT_EQ(order({5}), "5");
    EXPECT_EQ(order({}), "");
}

TEST_F(PlayedGame, BadElementsOfAPullAreSkippedAndABadReplyChangesNothing) {
    web->Reply("pullInventory", R"([{"Id":1000001,"num":7},{"Id":90010201},{"Id":1000009},{"Id":12},{"Id":90010301}])");
    Finish(Net::PullInventory());
    EXPECT_THAT(TakeEvents(), ElementsAre("3303", "4100", "4200", "3016"));
    EXPECT_THAT(Hub::MyInventory()->InventoryInfo->Keys(), ElementsAre("9001"));
    // 90010301 is the fifth element of the reply and gets index 5, so places count from 1 and
    // include the elements that were skipped.
    EXPECT_EQ(Hub::GetBackpackIndex(90010301), 5);

    web->Reply("pullMyRoom", R"({"room":"90010101","addons":["x","5","90010302","90010301"]})");
    Finish(Net::PullScenes());
    web->Reply("pullMyRoom", R"({"room":"x"})");
    EXPECT_THROW(Finish(Net::PullScenes()), FormatError);
    // "x" and "5" are dropped, and of the two 900103 parts the first one listed stays. The
    // unreadable room threw without disturbing this result.
    EXPECT_THAT(Hub::GetPartsInfo(90010101)->parts->Values(), ElementsAre(90010302));

    web->Reply("pullShopItems",
               R"({"today":{"100":[[1500001,2,0],[7,5]]},"list":[{"Id":700101},{"Id":5000},{"Id":1500001}]})");
    Finish(Net::PullShopItems());
    web->Reply("pullShopItems", R"({"list":[]})");
    EXPECT_THROW(Finish(Net::PullShopItems()), JsonFailure);
    // 700101 is filed under "7" and 1500001 under "1", while 5000 is dropped. The second reply
    // lacks "today" and throws, so the items and numbers of the first must still be here.
    EXPECT_THAT(Hub::ShopItems()->Items->Keys(), ElementsAre("7", "1"));
    EXPECT_EQ(Hub::ShopItems()->ItemsNumber->At("100")->Count(), 1);
}

TEST_F(PlayedGame, DailyRewardsAreClaimedAndShown) {
    const int fund = Hub::GetBalance(Hub::Fund);
    EXPECT_TRUE(Finish(Net::CouldDoAction("QianDao")));
    Do(Net::SingIn(0, 0, 1, true));
    EXPECT_EQ(web->Body("qiandao"), R"({"a":0,"d":1})");
    EXPECT_EQ(User().SignIn->State(), "8");
    // Adding the number parsed from the day's award avoids a fixed amount, but the check needs
    // that award to be paid in Fund.
    EXPECT_EQ(Hub::GetBalance(Hub::Fund), fund + ParseAward(User().SignIn->TodayAward)->OriginNum);
    Do(Net::Activity(0, 0));
    Do(Net::Advertising({{"IsReward", "1"}, {"a", "1"}}));
    EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"4401", "4402:8"}));
    EXPECT_THAT(TakeAwards(), testing::SizeIs(1));

    Restart();
    EXPECT_THAT(rewards, ElementsAre(PromptType::SignIn, PromptType::Activity, PromptType::VideoAward));
}

TEST_F(PlayedGame, DrawsHandTheirAwardsToThePopup) {
    Do(Net::GuideLuckyDraw(1, false));
    EXPECT_THAT(TakeAwards(), IsEmpty());
    Do(Net::GuideLuckyDraw(10, true));
    EXPECT_THAT(TakeAwards(), testing::SizeIs(10));
    Restart();
    EXPECT_FALSE(DataSetGameConfig::GuideMode());

    EXPECT_FALSE(Finish(Net::LuckyDraw(10)));
    EXPECT_THAT(TakeEvents(), IsEmpty());
    Grant({Hub::LotteryMoney}, 10);
    Do(Net::LuckyDraw(10));
    EXPECT_THAT(TakeAwards(), testing::SizeIs(10));

    Grant({});
    // "oops" is skipped, the id before the comma becomes the award's OriginId, and a null
    // "Separate" is accepted, so the draw still counts as a success.
    web->Reply("chouJiang", R"({"b":["oops","700104,1"],"Separate":null})");
    EXPECT_TRUE(Finish(Net::LuckyDraw(1)));
    EXPECT_THAT(TakeEvents(), ElementsAre("3402"));
    EXPECT_THAT(TakeAwards(), ElementsAre(700104));
    EXPECT_THAT(web->TakeNames(), ElementsAre("chouJiang", "pullCats", "pullInventory"));
}

TEST_F(PlayedGame, ADreamSetsTheBudgetAndEndsInAReport) {
    Do(Hub::AddFixedReceipt(20, Entry(3000, IncomeLabel)));
    const auto dream = DataSetFactory::Instantiate<IDreamDataSet>();
    dream->Title = "去看海";
    dream->Money = 1000;
    dream->SetDate = Hub::GetToday();
    dream->TargetDate = DateTime(2024, 5, 20);
    // The first attempt loses its exchange and must return false without leaving anything behind
    // that keeps the same dream from being set again.
    web->Drop("setAnDream");
    EXPECT_FALSE(Finish(Net::SetDream(1, dream, true)));
    Do(Net::SetDream(1, dream, true));
    EXPECT_EQ(Hub::GetDream(0)->Title(), "去看海");
    EXPECT_GT(User().Todaybudget(), 0);
    EXPECT_EQ(User().Todaybudget(), Hub::GetDream(0)->KeZhiPei());

    // One day past the target date of 20 May, so the restart no longer has a current dream, though
    // it can still be completed by its number.
    SetLocalTime({2024, 5, 21, 12});
    Restart();
    EXPECT_EQ(User().DreamId(), 0);
    Do(Net::CompleteDream(1));
    EXPECT_EQ(Hub::MyDream()->DreamConcludeInfo->front()->mostYueRuType(), IncomeLabel);
}

} // namespace

} // namespace Tamberlis
