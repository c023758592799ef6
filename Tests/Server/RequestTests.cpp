/*
 * Exercises every route with sample bodies, with broken and mutated versions of them, and with the
 * app's own reply types. The fixture prepares two accounts, keeps a copy of the closed database
 * and restores it whenever a test needs the starting state. Token selects the account that Post
 * speaks for, while OtherToken belongs to the account that must stay unaffected. Replies are
 * checked as text for errors and as parsed data for content.
 */
#include <gmock/gmock.h>

#include "Platform/Device/Files.h"
#include "Scripts/Config/TipsConfig.h"
#include "Scripts/Data/Activity.h"
#include "Scripts/Data/Assets.h"
#include "Scripts/Data/Bills.h"
#include "Scripts/Data/DataSetJson.h"
#include "Scripts/Data/Dreams.h"
#include "Scripts/Data/Pets.h"
#include "Scripts/Data/Shop.h"
#include "Scripts/Data/SignIn.h"
#include "Server/Routes.h"
#include "Tests/Support/TestServer.h"

namespace Tamberlis::Server {

namespace {

using namespace std::string_literals;

/// Every request with a body as the app writes it, each valid for an account that `Furnish` has prepared.
const Value& Samples() {
    static const Value samples = Value::parse(R"({
    "getClientV": {"v": "1.0.0"}, "ping": {}, "pullMyBasic": {}, "updateOnlineTime": {},
    "loginQQ": {"a": "access", "b": "open"}, "loginWX": {"a": "code"}, "loginQuil": {"a": "access", "b": "42"},
    "loginGuest": {"userToken": "ab0123456789"}, "guest_up_QQ": {"userToken": "ab0123456789"},
    "guest_up_WX": {"a": "ab0123456789", "b": "code"},
    "setPasswd1": {"b": 1}, "checkPasswd1": {"a": "499D3FD1FC938DD9"},
    "pullBills": {"a": ["20240309", "20240310"]}, "delAnBill": {"a": "20240310", "b": 1},
    "addAnBill": {"a": "20240310", "b":
        {"FixedId": "", "IsUnnecessary": false, "Money": 12.0, "RecordTime": 1710043200, "Remark": "午饭", "Type": 2}},
    "editAnBill": {"a": "20240310", "c": 1, "b":
        {"FixedId": "", "IsUnnecessary": true, "Money": 9.5, "RecordTime": 1710043200, "Remark": null, "Type": 3}},
    "pullGuDingShouZhi": {}, "delAnGuDingShouZhi": {"a": 5, "b": 1},
    "addAnGuDingShouZhi": {"a": 5, "b":
        {"FixedId": "", "IsUnnecessary": false, "Money": 30.0, "RecordTime": -62135596800, "Remark": "", "Type": 38}},
    "pullCard1": {}, "delAnCard1": {"index": 1},
    "addAnCard1": {"a": {"Default": false, "Money": 100.0, "Name": "工资卡", "SumMoney": 0.0, "Type": 1}},
    "editAnCard1": {"a": {"Default": true, "Money": 80.0, "Name": "卡", "SumMoney": 0.0, "Type": 3}, "b": 1},
    "pullCard2": {}, "delAnCard2": {"a": 1},
    "addAnCard2": {"a": {"Amount": 100, "BuyPrice": 1.2345, "CurrentPrice": 12.5, "Name": "基金", "Type": 19}},
    "editAnCard2": {"a": {"Amount": 1, "BuyPrice": 1.0, "CurrentPrice": 2.0, "Name": "", "Type": 18}, "b": 1},
    "pullDreams": {}, "pullDreams2": {}, "achieveAnDream": {"a": 1},
    "setAnDream": {"a": 1, "b":
        {"InitialMoney": 500.0, "IsDelete": 0, "Money": 100.0, "t": 1710043200, "TargetDate": 1716134400, "Title": "旅行"}},
    "pullCats": {}, "changeCatStat": {"a": "1", "b": 1}, "editAnCat": {"a": "1", "b": {"Name": "团子"}},
    "pullMyRoom": {}, "changeRoom": {"a": 90010101}, "changeAddon": {"a": "90010301", "b": "90010302"},
    "pullInventory": {}, "consumeItem": {"a": 7, "Id": 1001001, "CatEat": "1"}, "whatthefuckkk": {"a": "1000002,500"},
    "pullShopItems": {}, "shopBuy": {"a": 1002001, "b": 1}, "pullSuit": {}, "awardSuit": {"a": 80030101},
    "couldDoAction": {"a": "QianDao"}, "getQianDaoConfig": {}, "qiandao": {"a": 0, "d": 0},
    "getHuoDongJLConfig": {}, "takeHuoDongJL": {"a": 0}, "lifeHuoDong": {"a": "A2"}, "chouJiang": {"a": 1},
    "visitAd": {"IsReward": "1", "a": "1"}})");
    return samples;
}

/// The body with each of its values in turn left out or replaced.
std::vector<Value> Mutations(const Value& body) {
    // The long integer is the largest unsigned 64-bit value. The escape at the end of the SQL text
    // is read by the JSON parser and puts a zero byte into the string.
    static const Value replacements = Value::parse(R"([null, true, 0, -1, 2147483647, 18446744073709551615, 0.5, 1e308,
        "", "2", "99991231", "' OR 1=1 --\u0000", [], {}])");
    std::vector<Value> mutations;
    for (const auto& [key, value] : body.items()) {
        // Nested values are mutated first. The two dates of "pullBills" give 2 × 14 bodies;
        // replacing the whole list gives 14 more and leaving it out one, 43 in all.
        std::vector<Value> others = value.is_structured() ? Mutations(value) : std::vector<Value>();
        others.insert(others.end(), replacements.begin(), replacements.end());
        for (const Value& other : others) {
            // The reference is used up before the next insertion, which may move the vector's
            // elements.
            Value& mutation = mutations.emplace_back(body);
            (body.is_array() ? mutation[std::stoul(key)] : mutation[key]) = other;
        }
        if (body.is_object()) mutations.emplace_back(body).erase(key);
    }
    return mutations;
}

struct ServerRequests : testing::Test, TestServer {
    ServerRequests() {
        Furnish();
        const std::string first = Token;
        Login("second");
        Furnish();
        // Token points at the second account here. It goes back to the first, and the second
        // becomes OtherToken.
        OtherToken = std::exchange(Token, first);
        // The server is stopped so that the copied file is complete.
        Stop();
        std::filesystem::copy(File(), Saved.Path());
        Restart();
    }

    void Furnish() {
        // The dream is set twice on purpose. The first starts with 500 for a goal of 100, so it is
        // reached at once, and the second moves it to the finished list that "pullDreams2"
        // returns.
        for (const char* name : {"loginGuest", "addAnCard1", "addAnCard2", "addAnBill", "addAnGuDingShouZhi",
                                 "setAnDream", "setAnDream"}) {
            Post(name, Samples()[name]);
        }
        for (const uint32_t item : {80030102, 80030103, 80030104, 90010301, 1000005}) Give(item);
        Everything(Token);
    }

    std::filesystem::path File() const { return Folder.Path() / "server.db"; }

    // Overwriting needs a closed database. Both tokens keep working afterwards, since the copy was
    // made after both logins.
    void Restore() {
        Stop();
        std::filesystem::copy(Saved.Path() / "server.db", File(), std::filesystem::copy_options::overwrite_existing);
        Restart();
    }

    /// All that an account can pull.
    Value Everything(std::string token) {
        // The account is switched for the pulls and switched back at the end; in between the
        // parameter holds the previous token.
        std::swap(Token, token);
        Value all;
        for (const auto& [name, body] : Samples().items()) {
            if (name.starts_with("pull")) all[name] = Post(name, body);
        }
        Token = token;
        return all;
    }

    template <class T>
    T Read(const char* name) {
        return FromJson<T>(Post(name, Samples()[name]).dump(), MakeDataSetJsonSettings());
    }
    template <class T>
    Ref<T> First(const char* name) {
        // The list must not be empty, which Furnish ensures for the requests read this way.
        return Read<List<Ref<T>>>(name).front();
    }

    TempFolder Saved;
    std::string OtherToken;
};

TEST_F(ServerRequests, EachIsAnsweredAndOnlyWithAValidToken) {
    // Equal sizes, together with the throwing lookup below, show that each route has its sample.
    ASSERT_EQ(Samples().size(), Routes().size());
    for (const Route& route : Routes()) {
        // Earlier samples delete or use things up, so each route starts from the same state.
        Restore();
        Value body = Samples().at(std::string(route.Name));
        EXPECT_THAT(Post(route.Name, body).dump(), testing::Not(testing::HasSubstr("error:"))) << route.Name;
        body["token"] = "guessed";
        // Logging in, upgrading a guest and these two plain requests work without a valid token.
        const bool isOpen = std::string_view("ping getClientV").find(route.Name) != std::string::npos ||
                            route.Name.starts_with("login") || route.Name.starts_with("guest");
        if (!isOpen) EXPECT_EQ(Game->Serve(route.Name, body.dump(), Now), "error:401") << route.Name;
        // In turn: no text, valid JSON that is not an object, a cut-off object, a byte that is not
        // UTF-8, and nesting deep enough to exhaust a recursive parser.
        for (const std::string& text : {""s, "[]"s, "{\"a\":"s, "{\"a\":\"\xFF\"}"s, std::string(20000, '[')}) {
            EXPECT_EQ(Game->Serve(route.Name, text, Now), "error:400") << route.Name;
        }
    }
    EXPECT_EQ(Game->Serve("unknown", "{}", Now), std::nullopt);
    Restart(false);
    EXPECT_EQ(Post("whatthefuckkk", Samples()["whatthefuckkk"]), Refused(Refusal::SwitchedOff));
}

TEST_F(ServerRequests, RepliesFillTheAppsOwnDataSets) {
    const auto entry =
        Read<OrderedMap<std::string, Ref<IBillsDataSet>>>("pullBills").At("20240310")->Receipts()->front();
    EXPECT_EQ(entry->Remark(), "午饭");
    EXPECT_EQ(entry->Time().ToUnixSeconds(), Now);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((Read<OrderedMap<int, List<Ref<IReceiptDataSet>>>>("pullGuDingShouZhi").At(5).front()->Money()), 30);
    // The sample entry of 12 is an expense on this card. The running dream has 500 - 12 = 488 for
    // the same reason.
    EXPECT_EQ(First<IAssetsDataSet>("pullCard1")->SumMoney(), -12);
    EXPECT_EQ(First<IInvestDataSet>("pullCard2")->BuyPrice(), 1.2345);
    EXPECT_EQ((Read<OrderedMap<int, Ref<IDreamRecoverdDataSet>>>("pullDreams").At(1)->SavedMoney()), 488);
    EXPECT_EQ(First<IDreamRecoverdDataSet>("pullDreams2")->mostMonth3(), "202403");
    EXPECT_EQ(First<IPetDataSet>("pullCats")->Id(), 700101u);
    EXPECT_EQ(First<IInventoryDataSet>("pullInventory")->Amount(), 200);
    EXPECT_EQ(Read<Ref<IInventoryDataSet>>("shopBuy")->Id(), 1002001u);
    const auto offers =
        FromJson<List<Ref<IItemDataSet>>>(Post("pullShopItems")["list"].dump(), MakeDataSetJsonSettings());
    EXPECT_EQ(offers.back()->MoneyType(), 1000004u);
    EXPECT_EQ(First<ISignInDataSet>("getQianDaoConfig")->Info(), "1000001,60");
    EXPECT_EQ(Read<Ref<ISignInTodayDataSet>>("qiandao")->State(), "8");
    EXPECT_EQ(First<IActivitysDataSet>("getHuoDongJLConfig")->Days()->Count(), 7);
    EXPECT_EQ(First<IActivityTodayDataSet>("takeHuoDongJL")->State(), 8);
}

TEST_F(ServerRequests, MutatedBodiesAreServedOrChangeNothingAndNeverReachAnotherAccount) {
    ConfigTable<TipsConfig> tips;
    tips.Load();
    const Value others = Everything(OtherToken);
    for (const auto& [name, sample] : Samples().items()) {
        Restore();
        // A second connection watches the file. SQLite changes its data_version when another
        // connection commits, so an equal number before and after a refusal proves that nothing
        // was stored. It closes at the end of each round, before the file is replaced.
        Database observer(File());
        for (const Value& body : Mutations(sample)) {
            const int64_t version = observer.Number("PRAGMA data_version");
            const std::string reply = Post(name, body).dump();
            if (!reply.starts_with("\"error:")) continue;
            // The first seven characters are the quote and "error:". What follows must be a code
            // that the app has a text for.
            EXPECT_TRUE(tips.Find(std::stoi(reply.substr(7)))) << reply;
            EXPECT_EQ(observer.Number("PRAGMA data_version"), version) << name << body;
        }
        // After all mutations the valid body is sent too, and the other account must still pull
        // exactly what it did at the start.
        Post(name, sample);
        Everything(Token);
        EXPECT_EQ(Everything(OtherToken), others) << name;
    }
}

TEST_F(ServerRequests, AnotherAccountsCatCannotBeNamed) {
    // The samples name the cat "1" of the first account, and here the second account sends them.
    Token = OtherToken;
    for (const char* name : {"changeCatStat", "editAnCat", "consumeItem"}) {
        EXPECT_EQ(Post(name, Samples()[name]), Refused(Refusal::NotOwned)) << name;
    }
}

TEST_F(ServerRequests, SecretsAreCheckedButNotStored) {
    const Value right = Samples()["checkPasswd1"];
    EXPECT_EQ(Post("checkPasswd1", right), Value({{"OK", 0}, {"Has", false}}));
    EXPECT_EQ(Post("setPasswd1", right)["OK"], 1);
    // Without a password in the body the request reports that one is set and leaves it valid, as
    // the next check shows.
    EXPECT_EQ(Post("setPasswd1", {{"b", 1}})["Has"], true);
    EXPECT_EQ(Post("checkPasswd1", right)["OK"], 1);
    EXPECT_EQ(Post("checkPasswd1", {{"a", "0000000000000000"}})["OK"], 0);
    Stop();
    const std::string stored = AsText(ReadFile(File()));
    // Neither the session token, the password value nor the guest's token may appear in the file
    // as readable text.
    for (const std::string& secret : {Token, right["a"].get<std::string>(), "ab0123456789"s}) {
        EXPECT_EQ(stored.find(secret), stored.npos);
    }
}

TEST_F(ServerRequests, AnUpgradedGuestKeepsItsAccount) {
    Token = Post("loginGuest", Samples()["loginGuest"])["token"];
    Book("20240101", 5);
    EXPECT_EQ(Post("guest_up_WX", Samples()["guest_up_WX"]), "OK");
    // The same code was sent for the upgrade, so this login must find the former guest's account
    // with its entry.
    Token = Post("loginWX", Samples()["loginWX"])["token"];
    EXPECT_EQ(Post("pullMyBasic")["SDK"], "WX");
    EXPECT_EQ(EntriesOn("20240101").size(), 1u);
}

} // namespace

} // namespace Tamberlis::Server
