/*
 * Posts requests by name to a test server and checks the JSON replies for sign-in, the seven-day
 * activity, draws and videos. The fixture inherits the server, so a test moves its time by
 * changing Now, puts things into the account with Give and reads balances with Held. Steps within
 * a test build on each other: a claim made early decides what the later ones may answer. The last
 * test instead holds the awards that the server lists against the app's own config tables.
 */
#include <gmock/gmock.h>

#include "Scripts/Config/ActivityConfig.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/SignInConfig.h"
#include "Tests/Support/Finish.h"
#include "Tests/Support/TestServer.h"

namespace Tamberlis::Server {

namespace {

constexpr uint32_t Fund = 1000001;
constexpr uint32_t Tickets = 1000005;

struct ServerRewards : testing::Test, TestServer {
    Value SignIn(int doubled = 0) { return Post("qiandao", {{"a", 0}, {"b", 2}, {"d", doubled}}); }
    Value SignInState() { return Post("qiandao", {{"a", 1}, {"d", 0}}); }
    Value ActivityState() { return Post("takeHuoDongJL", {{"a", 1}})[0]["stat"]; }
};

// The reply's "stat" is text here, while the activity's replies carry it as a number.
TEST_F(ServerRewards, SignInGoesOnADayAtATimeThroughBothRounds) {
    EXPECT_NE(SignInState()["stat"], "8");
    EXPECT_EQ(SignIn(1)["today_award"], "1000001,120");
    EXPECT_EQ(Held(Fund), 320);
    EXPECT_EQ(SignInState()["stat"], "8");
    EXPECT_EQ(SignInState()["today"], 1);
    EXPECT_EQ(SignIn(), Refused(Refusal::AlreadyClaimed));
    // Setting the clock back a day must not open a second claim.
    Now -= SecondsPerDay;
    EXPECT_EQ(SignIn(), Refused(Refusal::AlreadyClaimed));

    for (int claims = 1; claims < 15; ++claims) {
        // The first step undoes the day taken off above and lands one day after the first claim.
        // Later steps skip a day each, which must neither reset the count nor advance it by two.
        Now += 2 * SecondsPerDay;
        // This is tried before the seventh claim. The refusal must not use up the day, as the
        // claim right after it still has to report day 7.
        if (claims == 6) EXPECT_EQ(Post("qiandao", {{"a", 0}, {"b", 4}, {"d", 0}}), Refused(Refusal::NoSuchRecord));
        const Value reply = SignIn();
        // Claim number claims + 1 is being made. With claims at 6 it is day 7 of the first round,
        // with 7 it is day 1 of the second, and with 14 it is day 1 again with FirstRound back at
        // 0.
        EXPECT_EQ(reply["today"], claims % 7 + 1);
        EXPECT_EQ(reply["FirstRound"], claims / 7 % 2);
        EXPECT_EQ(reply.contains("user_opt"), claims % 7 == 6);
    }
    EXPECT_EQ(Held(1000003), 12 + 16);
}

TEST_F(ServerRewards, TheActivityLastsSevenDaysAndOnlyAClaimOpensThePopup) {
    EXPECT_EQ(ActivityState(), 7);
    EXPECT_EQ(Post("takeHuoDongJL", {{"a", 0}})[0]["stat"], 8);
    EXPECT_EQ(ActivityState(), 1);
    EXPECT_EQ(Post("takeHuoDongJL", {{"a", 0}}), Refused(Refusal::AlreadyClaimed));

    // Shortly before midnight on the 16th is still day 7. The day follows the calendar and not the
    // number of claims, since this is just the second one.
    Now = TimeAt("20240316", 23.9);
    // The prize is owned beforehand, so the reply must list its exchange under "Separate", here 3
    // of 1000004.
    Give(90010302);
    const Value prize = Post("takeHuoDongJL", {{"a", 0}, {"b", 2}})[0];
    EXPECT_EQ(prize["Day"], 7);
    EXPECT_EQ(prize["user_opt"], "90010302,1");
    EXPECT_EQ(prize["Separate"], Value::parse("[[1000004, 3, 90010302]]"));

    // The end is exclusive: at the very second of TimeEnd the activity is already over.
    Now = Post("getHuoDongJLConfig")[0]["TimeEnd"];
    EXPECT_EQ(Now, TimeAt("20240317", 0));
    EXPECT_EQ(ActivityState(), 2);
    EXPECT_EQ(Post("takeHuoDongJL", {{"a", 0}, {"b", 1}}), Refused(Refusal::ActivityOver));
}

TEST_F(ServerRewards, TheTutorialsDrawsAreGrantedOnce) {
    const Value query = {{"a", "A1"}, {"b", 1}};
    EXPECT_EQ(Post("lifeHuoDong", {{"a", "A1"}})["arr"].size(), 1u);
    EXPECT_EQ(Post("lifeHuoDong", query)["done"], 0);
    const Value ten = Post("lifeHuoDong", {{"a", "A2"}});
    EXPECT_EQ(Post("lifeHuoDong", query)["done"], 1);
    const Value inventory = Post("pullInventory");
    // Asking for the same ten draws again must repeat the first reply and leave the inventory
    // unchanged.
    EXPECT_EQ(Post("lifeHuoDong", {{"a", "A2"}}), ten);
    EXPECT_EQ(Post("pullInventory"), inventory);
}

TEST_F(ServerRewards, DrawsCostTicketsAndNeverYieldAnOwnedThingTwice) {
    // Thirty rounds at 10 tickets take 300 and leave 9, one too few for another round. The refused
    // round must not touch those 9.
    Give(Tickets, 309);
    size_t conversions = 0;
    for (int round = 0; round < 30; ++round) {
        const Value reply = Post("chouJiang", {{"a", 2}});
        // The tenth draw is checked in every round. The comparison is between strings, so it
        // follows the numeric order for single digits.
        EXPECT_GE(reply["b"].at(9).get<std::string>(), "7");
        conversions += reply["Separate"].size();
    }
    EXPECT_EQ(Post("chouJiang", {{"a", 2}}), Refused(Refusal::TooLittleMoney));
    EXPECT_EQ(Held(Tickets), 9);
    EXPECT_GT(conversions, 0u);
    EXPECT_EQ(Pluck(Post("pullCats"), "id"), Value({700101, 700104}));
    std::set<uint32_t> decorations;
    // Ids below 80000000 may repeat and never enter the set; from there on, a second insert of the
    // same id fails the test.
    for (const uint32_t id : Pluck(Post("pullInventory"), "id"))
        EXPECT_TRUE(id < 80000000 || decorations.insert(id).second);
}

TEST_F(ServerRewards, VideosPayUpToADailyLimit) {
    const Value watched = {{"IsReward", "1"}, {"a", "0"}};
    // The unwatched video must not count towards the limit, as five paid ones still follow.
    EXPECT_EQ(Post("visitAd", {{"IsReward", "0"}}), Refused(Refusal::VideoNotWatched));
    for (int video = 0; video < 5; ++video) EXPECT_TRUE(Post("visitAd", watched).contains("ItemId"));
    EXPECT_EQ(Post("visitAd", watched), Refused(Refusal::NoMoreVideos));
    Now += SecondsPerDay;
    EXPECT_TRUE(Post("visitAd", watched).contains("ItemId"));
}

TEST_F(ServerRewards, EveryListedAwardHasAnIconRow) {
    Finish(ConfigManager::Load());
    // Stops at the first character that is not a digit, so "1000001,120" gives 1000001.
    const auto itemOf = [](const Value& award) { return std::stoi(award.get<std::string>()); };
    // Starts with the activity's days and gains the sign-in days below, so that one loop can check
    // the award lists of both.
    Value days = Post("getHuoDongJLConfig")[0]["days"];
    for (const Value& day : Post("getQianDaoConfig")) {
        EXPECT_TRUE(SignInConfig::GetConfig(itemOf(day["Info"]))) << day;
        days.push_back(day);
    }
    for (const Value& day : days) {
        for (const char* list : {"FixedAward", "MultipleAward"}) {
            for (const Value& award : day[list]) EXPECT_TRUE(ActivityConfig::GetConfig(itemOf(award))) << award;
        }
    }
}

} // namespace

} // namespace Tamberlis::Server
