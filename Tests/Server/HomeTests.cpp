/*
 * Checks the cats, room, bag, shop and clothing sets of one account through the server's requests.
 * Helpers buy, give and use items, and the clock is moved by hours or days to let gauges fall,
 * stock renew and food expire. Items are used by bag position together with their id, so the
 * helper looks up the position first. Fund, Tickets and LikedFood start in a new account's bag,
 * and later sums build on that.
 */
#include <gmock/gmock.h>

#include "Tests/Support/TestServer.h"

namespace Tamberlis::Server {

namespace {

constexpr uint32_t Fund = 1000001;
constexpr uint32_t Tickets = 1000005;
constexpr uint32_t LikedFood = 1001001;

struct ServerHome : testing::Test, TestServer {
    Value Cat(size_t index = 0) { return Post("pullCats").at(index); }
    Value Buy(uint32_t item, int count = 1) { return Post("shopBuy", {{"a", item}, {"b", count}}); }

    /// Uses the first stack of an item, on the first cat or on none.
    Value Use(uint32_t item, bool onCat = true) {
        // Positions count from 1. An item that is not in the bag gives the position after the last
        // stack.
        const Value ids = Pluck(Post("pullInventory"), "id");
        Value body = {{"a", std::find(ids.begin(), ids.end(), item) - ids.begin() + 1}, {"Id", item}};
        if (onCat) body["CatEat"] = Cat()["objid"];
        return Post("consumeItem", body);
    }
    Value GiveAndUse(uint32_t item) {
        Give(item);
        return Use(item);
    }
};

TEST_F(ServerHome, ANewAccountHasWhatTheTutorialNeeds) {
    EXPECT_EQ(Cat()["id"], 700101);
    EXPECT_EQ(Cat()["stat"], 1);
    EXPECT_EQ(Post("pullMyRoom"), Value({{"room", "90010101"}, {"addons", Value::array()}}));
    EXPECT_THAT(Pluck(Post("pullInventory"), "id").get<std::vector<uint32_t>>(),
                testing::IsSupersetOf<uint32_t>({Fund, 1000002, 1000003, 1000004, Tickets, 90010101, LikedFood}));
    const Value created = Post("pullMyBasic")["ctime"];
    // Another login name gets an account of its own, and the first name must lead back to the old
    // one.
    Login("second");
    EXPECT_NE(Post("pullMyBasic")["ctime"], created);
    Login("first");
    EXPECT_EQ(Post("pullMyBasic")["ctime"], created);
}

TEST_F(ServerHome, GaugesFallForTheCurrentCatAndRiseByItsTastes) {
    Give(700102);
    Now += 40 * SecondsPerHour;
    // A wished item raises its gauge by a different amount, which would spoil the sum below.
    ASSERT_THAT(Cat()["want"].get<std::string>(), testing::Not(testing::AnyOf("1006001", "1004001")));
    // The current cat loses 1.5 an hour, so 40 hours take it from 70 to 10. The other cat does not
    // get hungry.
    EXPECT_EQ(Pluck(Post("pullCats"), "food"), Value({10.0, 70.0}));
    EXPECT_EQ(GiveAndUse(1006001)["id"], "1006001");
    GiveAndUse(1004001);
    EXPECT_EQ(Cat()["food"], 10 + 45 + 10);
    EXPECT_EQ(Cat()["lighten"], Value({1006001}));
    EXPECT_EQ(Cat()["lighten2"], Value({1004001}));

    // The second cat is now the current one. Ten hours cost it 15, from 70 to 55, while the first
    // keeps its 65.
    Post("changeCatStat", {{"a", Cat(1)["objid"]}, {"b", 1}});
    Now += 10 * SecondsPerHour;
    EXPECT_EQ(Pluck(Post("pullCats"), "food"), Value({65.0, 55.0}));
    EXPECT_EQ(Pluck(Post("pullCats"), "stat"), Value({0, 1}));
}

TEST_F(ServerHome, AWishBoostsItsGaugeAndAFullCatBringsTheVisitorOnce) {
    const std::string wish = Cat()["want"];
    // The wished item's first digit picks the gauge: 1 for food, 2 for clean, 3 for happy.
    const char* gauge = std::array{"food", "clean", "happy"}.at(wish[0] - '1');
    GiveAndUse(std::stoi(wish));
    EXPECT_EQ(Cat()["want"], "");
    EXPECT_EQ(Use(LikedFood, false), Refused(Refusal::Malformed));

    std::vector<Value> replies;
    // There is one item for each gauge. The wish has already filled one of them, so exactly one
    // item is refused, and the other two complete the cat. The visitor then raises the 200 at the
    // start to 230.
    for (const uint32_t item : {1012001, 2004001, 3007001}) replies.push_back(GiveAndUse(item));
    EXPECT_EQ(std::ranges::count(replies, Refused(Refusal::CatIsContent)), 1);
    EXPECT_EQ(Held(Fund), 230);
    Now += SecondsPerHour;
    // An item for another gauge than the wished one is used, and it must not bring the visitor a
    // second time.
    EXPECT_EQ(GiveAndUse(wish[0] == '1' ? 2004001 : 1012001)["wowboy"], 0);

    // With the hour above this makes 24, during which the fulfilled wish holds its gauge at 100.
    // One hour later it falls again.
    Now += 23 * SecondsPerHour;
    EXPECT_EQ(Cat()[gauge], 100);
    EXPECT_NE(Cat()["want"], "");
    Now += SecondsPerHour;
    EXPECT_LT(Cat()[gauge], 100);
}

TEST_F(ServerHome, AStackIsUsedOnlyAtItsPositionAndWhileFresh) {
    const auto use = [&](int position) {
        return Post("consumeItem", {{"a", position}, {"Id", LikedFood}, {"CatEat", Cat()["objid"]}});
    };
    // The food lies at position 7 in a new account's bag. Any other position means that the app's
    // view of the bag is out of date.
    EXPECT_EQ(use(1), Refused(Refusal::BagChanged));
    EXPECT_EQ(use(99), Refused(Refusal::BagChanged));
    EXPECT_TRUE(use(7).is_object());
    Now += 3 * SecondsPerDay;
    EXPECT_EQ(use(7), Refused(Refusal::Expired));
    // What is left of the expired stack no longer counts as held.
    EXPECT_EQ(Held(LikedFood), 0);
}

TEST_F(ServerHome, ClothesWaitForTheSeventhDayAndShareTheirSlot) {
    EXPECT_EQ(GiveAndUse(80030102)["CatObjId"], Cat()["objid"]);
    // One second short of six full days is still too early; the refused piece stays in the bag and
    // is put on a second later.
    Now += 6 * SecondsPerDay - 1;
    EXPECT_EQ(GiveAndUse(80010102), Refused(Refusal::TooEarlyForClothes));
    Now += 1;
    Use(80010102);
    GiveAndUse(80010104);
    // 80030102 is no longer worn, though no request took it off: a new piece has displaced it.
    EXPECT_EQ(Cat()["Clothes"], Value({{"3", 80010102}, {"2", 80010104}}));
    // Using a worn piece without naming a cat takes it off.
    Use(80010102, false);
    EXPECT_EQ(Cat()["Clothes"], Value({{"2", 80010104}}));
}

TEST_F(ServerHome, APartIsFiledUnderItsOwnRoom) {
    EXPECT_EQ(Post("changeAddon", {{"a", "90020301"}}), Refused(Refusal::NotOwned));
    EXPECT_EQ(Post("changeRoom", {{"a", 90020101}}), Refused(Refusal::NotOwned));
    for (const uint32_t item : {90020101, 90020301, 90020302, 90020201}) Give(item);
    for (const char* part : {"90020301", "90020302", "90020201"}) Post("changeAddon", {{"a", part}});
    // The parts belong to a room that is not in use, so the current room still shows none. Sending
    // a part as "b" removes it.
    EXPECT_EQ(Post("changeAddon", {{"b", "90020201"}})["addons"], Value::array());
    Post("changeRoom", {{"a", 90020101}});
    // 90020302 has replaced 90020301, and 90020201 was removed before the move.
    EXPECT_EQ(Post("pullMyRoom")["addons"], Value({"90020302"}));
}

TEST_F(ServerHome, TheShopKeepsToPricesAndLimits) {
    EXPECT_EQ(Buy(1000012, 3), Value({{"id", 1000012}, {"Amount", 3}, {"Separate", 1000003}}));
    EXPECT_EQ(Buy(LikedFood, 5)["numAcc"], 1);
    // The largest count must be refused for its price, not wrap around to an affordable one. The
    // first row fails because the five bought above use up the day's limit.
    const std::tuple<uint32_t, int, Refusal> refusals[] = {
        {LikedFood, 1, Refusal::SoldOut},       {1002001, 0, Refusal::BadQuantity},
        {1000011, -1, Refusal::BadQuantity},    {1000011, INT32_MAX, Refusal::TooLittleMoney},
        {80030102, 1, Refusal::TooLittleMoney}, {90010101, 1, Refusal::AlreadyOwned},
        {700104, 1, Refusal::NotOnSale},        {Fund, 1, Refusal::NotOnSale},
        {80030101, 1, Refusal::NotOnSale}};
    for (const auto& [item, count, refusal] : refusals) EXPECT_EQ(Buy(item, count), Refused(refusal)) << item;
    EXPECT_EQ(Held(Fund), 200 - 30 - 40);
    EXPECT_EQ(Post("pullShopItems")["today"]["100"][0], Value({LikedFood, 5, 5}));

    // Midnight renews the daily limit, but the bag has its own: three more do not fit, two do.
    Now = TimeAt("20240311", 0);
    EXPECT_EQ(Buy(LikedFood, 3), Refused(Refusal::BagFull));
    EXPECT_TRUE(Buy(LikedFood, 2).is_object());
    Give(1000002, 30);
    const Value adopted = Buy(700102);
    EXPECT_EQ(adopted["objid"], Cat(1)["objid"]);
}

TEST_F(ServerHome, ASetGivesItsGiftOnceItIsComplete) {
    const Value set = {{"a", 80030101}};
    Give(80030102);
    Give(80030103);
    EXPECT_EQ(Post("awardSuit", set), Refused(Refusal::SetIncomplete));
    Give(80030104);
    // A complete set is not listed until its gift has been claimed.
    EXPECT_EQ(Post("pullSuit"), Value::array());
    EXPECT_EQ(Post("awardSuit", set)["SuitBonusT"], "1000005");
    EXPECT_EQ(Post("awardSuit", set), Refused(Refusal::AlreadyClaimed));
    EXPECT_EQ(Post("pullSuit"), Value({"80030101"}));
    EXPECT_EQ(Held(Tickets), 2);
}

} // namespace

} // namespace Tamberlis::Server
