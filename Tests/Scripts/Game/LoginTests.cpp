/*
 * Checks the session with the server from the first request to the logout: the order of the
 * start's requests, how replies are read, profiles, the stored login and its lifetime, HTTPS and
 * the settings. Login is just another name for the shared fixture, so nobody is logged in until a
 * test asks for it. The fixture's clock can be moved, and its web records requests and can replace
 * or drop single replies. Finish runs one task to its end and Settle lets the work set off by it
 * run out, so events and names are taken after both.
 */
#include <gmock/gmock.h>

#include "Platform/Base/Md5.h"
#include "Platform/Base/Random.h"
#include "Platform/Base/Text.h"
#include "Platform/Desktop/CurlTransport.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Preferences.h"
#include "Scripts/Core/Utils/LogUtils.h"
#include "Scripts/Game/Network/Request.h"
#include "Scripts/Game/Services/SaveManager.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/StandIns/LocalAndroidLayer.h"
#include "Server/GameServer.h"
#include "Server/HttpFront.h"
#include "Tests/Support/GameRun.h"
#include "Tests/Support/TestCertificate.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Hub = DataSetManager;
using Net = NetworkManager;
using Login = GameRun;

TEST_F(Login, TheStartSendsNineteenRequests) {
    // This is 10 February 2024, 04:00 UTC. The month belongs to a leap year, so the bills must be
    // asked for with 29 days, 20240201 to 20240229.
    clock->Set(DateTime::FromUnixSeconds(1707537600));
    LogIn();
    Hub::Init();
    Finish(Hub::InitNetManager());
    Settle();
    // The order counts as well as the names, and pullGuDingShouZhi is expected twice. A request
    // added to the start needs its place in this list.
    EXPECT_THAT(web->TakeNames(),
                ElementsAre("updateOnlineTime", "lifeHuoDong", "setPasswd1", "pullCats", "pullMyRoom", "pullInventory",
                            "pullDreams", "pullGuDingShouZhi", "pullBills", "pullSuit", "pullShopItems",
                            "getQianDaoConfig", "qiandao", "pullDreams2", "getHuoDongJLConfig", "takeHuoDongJL",
                            "pullGuDingShouZhi", "pullCard1", "pullCard2"));
    const auto days = ParseJson(web->Body("pullBills"))["a"];
    EXPECT_EQ(days.size(), 29u);
    EXPECT_EQ(days.front(), "20240201");
    EXPECT_EQ(days.back(), "20240229");
    EXPECT_EQ(web->LastBodies().at("lifeHuoDong"), R"({"token":")" + Net::TOKEN() + R"(","a":"A1","b":1})");

    EXPECT_TRUE(DataSetGameConfig::GuideMode());
    EXPECT_EQ(User().PetID(), 700101u);
    EXPECT_EQ(User().SceneID(), 90010101u);
    EXPECT_EQ(Hub::SignIn()->SignIn->Count(), 14);
    EXPECT_EQ(Hub::Activity()->Days->Count(), 7);
    EXPECT_EQ(User().Activity->State(), 7);
    EXPECT_THAT(tips, IsEmpty());
    EXPECT_THAT(rewards, IsEmpty());
}

TEST_F(Login, TheStartGoesOnAfterRefusalsButNotAfterAnUnreadableReply) {
    // The canned text serves one request. It isn't JSON, so the exception leaves the start
    // unfinished and its flag false, which lets the second call run the start again.
    web->Reply("pullCats", "OK");
    EXPECT_THROW(Finish(Hub::InitNetManager()), JsonFailure);
    EXPECT_FALSE(Hub::IsInitNetManager());

    Finish(Hub::InitNetManager());
    EXPECT_TRUE(Hub::IsInitNetManager());
    // Nobody has logged in, so the refusals show up as 401. They don't stop the start, and today's
    // date then equals the clock's.
    EXPECT_THAT(tips, testing::Each(401));
    EXPECT_EQ(Hub::GetToday(), Clock::UtcNow());
}

TEST_F(Login, RepliesAreReadByOneConvention) {
    struct Case {
        HttpResponse Answer;
        int Code;
    };
    // Zero means success, so "error:0" is turned into -1 to remain a failure. Spaces around the 7
    // are ignored, and a 404 gives -1 even though its body would parse.
    for (const auto& [answer, code] : {Case{{200, "[]"}, 0}, Case{{404, "[]"}, -1}, Case{{200, "error: 7 "}, 7},
                                       Case{{200, "error:-1"}, -1}, Case{{200, "error:0"}, -1}}) {
        const auto reply = Net::BuildArrayResponse<int>(answer);
        EXPECT_EQ(reply->ErrorCode, code) << *answer.Value;
        EXPECT_EQ(Net::CheckResponse(*reply), code == 0);
    }
    // CheckResponse shows a tip for code 7 and stays silent for the three replies read as -1.
    EXPECT_THAT(tips, ElementsAre(7));
    // An array reply has to be an array, and the error prefix must open the body and be followed
    // by a number; a leading space is enough to spoil it.
    for (const auto* body : {"OK", "{}", "null", "error:", "error:x", " error:7"}) {
        EXPECT_THROW(Net::BuildArrayResponse<int>({200, body}), Failure) << body;
    }
    // An ErrorCode field inside the JSON is ignored, so a payload can't pass for a refusal. Below,
    // an empty optional is sent as null and not left out.
    EXPECT_EQ(Net::BuildResponse<ClientVer>({200, R"({"ErrorCode":5})"})->ErrorCode, 0);
    EXPECT_EQ(Net::BuildRequestContent({{"a", std::optional<int>()}, {"b", "猫"}}), R"({"a":null,"b":"猫"})");
}

TEST_F(Login, EveryKindOfAccountGetsItsProfile) {
    EXPECT_TRUE(Finish(Net::GetClientVersions("1.0"))->isOK);
    EXPECT_TRUE(Finish(Net::Ping()));
    EXPECT_EQ(web->LastBodies().at("ping"), "{}");

    Net::LoginQuil("access", "uid");
    Settle();
    EXPECT_EQ(Net::Account_info().openid, "1");
    Net::LoginGuest();
    Settle();
    EXPECT_EQ(Net::Account_info().account_name, "游客");
    // The first upgrade ends the guest account, so the second one, tried with another provider,
    // must be refused.
    EXPECT_EQ(Finish(Net::GuestUpWX(Net::USERTOKEN(), "code"))->ErrorCode, 0);
    EXPECT_NE(Finish(Net::GuestUpQQ(Net::USERTOKEN()))->ErrorCode, 0);

    // JSON halves the backslashes, leaving two after the colon and one between a and b; reading
    // the profile turns each of them into a slash.
    web->Reply("pullMyBasic", R"({"SDK":"WX","ctime":9,"WX":{"nickname":"小明","headimgurl":"http:\\\\a\\b"}})");
    Net::LoginWX("code");
    Settle();
    EXPECT_EQ(Net::Account_info().account_icon, "http://a/b");
    // Three logins give three events, so the two upgrade calls raise none.
    EXPECT_THAT(TakeEvents(), ElementsAre("4601", "4601", "4601"));
    EXPECT_THAT(tips, IsEmpty());
}

TEST_F(Login, WithoutItsProfileLeavesNothingBehind) {
    // Two logins start without waiting for each other: one loses its profile and the other gets
    // error 500. Only the 500 leads to a tip, and neither may store an account or keep a token.
    web->Drop("pullMyBasic");
    web->Reply("pullMyBasic", "error:500");
    for (int attempt = 0; attempt < 2; ++attempt) Net::LoginWX("code");
    Settle();
    EXPECT_THAT(tips, ElementsAre(500));
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(Net::TOKEN(), "");
    EXPECT_FALSE(Preferences::HasKey("account_info"));
}

TEST_F(Login, IsReusedForFifteenDaysFromWhenItWasMade) {
    LogIn();
    const auto token = Net::TOKEN();
    clock->Advance(TimeSpan::FromDays(15));
    Reboot();
    EXPECT_TRUE(Net::AccountInit());
    EXPECT_EQ(Net::TOKEN(), token);
    // Exactly fifteen days still count, one minute more doesn't. The successful check before this
    // must not renew the stored time, or the login would pass again here.
    clock->Advance(TimeSpan::FromMinutes(1));
    EXPECT_FALSE(Net::AccountInit());

    // Empty text, an array in place of an object and an unreadable time all have to return false
    // and not throw.
    for (const auto* damaged : {"", "[1]", R"({"token":"t","account_time":"soon"})"}) {
        Preferences::SetString("account_info", damaged);
        EXPECT_FALSE(Net::AccountInit()) << damaged;
    }
    Preferences::SetString("account_info", R"({"token":"plain","account_time":"2024/3/30 8:00:00"})");
    EXPECT_TRUE(Net::AccountInit());
    // A token stored as plain text is accepted while its time is still valid, and is then written
    // back in a form that no longer shows it.
    EXPECT_THAT(Preferences::GetString("account_info"), Not(HasSubstr("plain")));
}

TEST_F(Login, ALogoutDropsTheRepliesStillToCome) {
    LogIn();
    // Both requests are under way at the logout, one with its task held and one that nobody waits
    // for. The held task must end as canceled, and neither reply may raise an event or add a bill.
    const auto adding = Hub::AddReceipt(Clock::Now(), Entry(1, ExpenseLabel, Clock::Now()));
    Net::PullCats().Forget();
    Net::AccountLogout();
    Hub::Init();
    Settle();
    EXPECT_EQ(adding.Status(), TaskStatus::Canceled);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_TRUE(User().Bills->empty());
    EXPECT_FALSE(Net::AccountInit());
}

TEST_F(Login, LeavesNoSecretInTheDataFolderOrOnTheConsole) {
    LogIn();
    const auto digest = Hub::ToMD5("1234");
    Finish(Net::SetAssetPassword(digest));
    web->Drop("checkPasswd1");
    Finish(Net::CheckAssetPassword(digest));
    SaveManager::Load();
    SaveManager::SetToken(Net::TOKEN());
    const auto token = Net::TOKEN();
    Reboot();

    auto written = Text::Join(ConsoleLines(), "\n");
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.Path())) {
        if (file.is_regular_file()) written += AsText(ReadFile(file));
    }
    // Proves that the search covers the place where the login is stored; without it, the checks
    // below would also pass on empty text.
    EXPECT_TRUE(Text::Contains(written, "account_info"));
    for (const auto& secret : List<std::string>{token, digest, "qq-access-token", "qq-open-id"}) {
        EXPECT_FALSE(Text::Contains(written, secret)) << secret;
    }
}

TEST_F(Login, DrawsTheDeviceSecretFromTheSystemUnlessTheRunIsSeeded) {
    const auto secretAfterLogin = [this](RandomSource chance) {
        Random::Source() = chance;
        // Without the file the login has to make a new secret, which is then read back from disk
        // and compared with the digest in the answer.
        std::filesystem::remove(folder / "device.id");
        std::string answer;
        LocalAndroidLayer layer;
        layer.SetReceiver([&answer](const std::string& message) { answer = message; });
        layer.CallOnField("", "", "LoginQQ");
        Settle();
        const std::string secret = AsText(ReadFile(folder / "device.id"));
        EXPECT_THAT(answer, HasSubstr(Md5Hex(secret + "QQ")));
        return secret;
    };
    const auto firstDraws = [](RandomSource chance) {
        return fmt::format("{:016x}{:016x}", chance.Next(), chance.Next());
    };

    EXPECT_EQ(secretAfterLogin(RandomSource(7)), firstDraws(RandomSource(7)));
    const RandomSource unseeded;
    // The source is copied for each call, so both logins start from the same state. Two different
    // secrets therefore can't have been drawn from it.
    const std::string drawn = secretAfterLogin(unseeded);
    EXPECT_EQ(drawn.size(), 32u);
    EXPECT_NE(drawn, firstDraws(unseeded));
    EXPECT_NE(drawn, secretAfterLogin(unseeded));
}

TEST_F(Login, WorksOverHttpsWithATrustedCertificate) {
    const TempFolder remote;
    WriteTestCertificate(remote / "server.pem");
    RandomSource chance(1);
    Server::GameServer game({remote.Path(), Server::Zone(Clock::Zone()), [&] { return chance.Next(); }});
    // Port 0 lets the system pick a free one, so the address below asks the front for it. The
    // front is built on the game and declared after it, so it is destroyed first.
    const Server::HttpFront front(game, {0, remote / "server.pem", remote / "server.pem"});
    Settings::Current().BaseUrl = fmt::format("https://127.0.0.1:{}/api/v1/", front.Port());
    Web::SetTransport(New<Desktop::CurlTransport>(Desktop::CurlOptions{remote / "server.pem", 5000}));

    LogIn();
    EXPECT_TRUE(Finish(Hub::AddReceipt(Clock::Now(), Entry(12, ExpenseLabel, Clock::Now()))));
    // Logging in again makes the amount come back from the server over HTTPS.
    LogIn();
    EXPECT_THAT(AmountsOn(Clock::Now()), ElementsAre(12));
}

TEST(Settings, ComeFromTheFileAndABadOneNamesItsKey) {
    const TempFolder folder;
    EXPECT_TRUE(Settings::Load(folder.Path()).UsesLocalServer());

    folder.Write("settings.toml", "[server]\nhost = 'books.example'\nplain_http = true");
    Settings::Current() = Settings::Load(folder.Path());
    EXPECT_TRUE(Settings::Current().PlainHttp);
    EXPECT_EQ(Net::BuildUrl("ping"), "https://books.example:39119/api/v1/ping");
    // The plain_http setting alone left the address on https; this call changes the scheme, and
    // the port moves from 39119 to 39118 with it.
    HttpUtils::SetUseHttps(false);
    EXPECT_EQ(Net::BuildUrl("ping"), "http://books.example:39118/api/v1/ping");

    for (const std::string line :
         {"server.host = 'a/b'", "server.plain_http = 1", "ads.app_id = 5", "server.hots = ''"}) {
        folder.Write("settings.toml", line);
        // Cuts the line at its first space, so "server.hots = ''" gives "server.hots". An unknown
        // key must be reported by name just like a bad value.
        const auto key = line.substr(0, line.find(' '));
        EXPECT_THAT([&] { Settings::Load(folder.Path()); }, testing::ThrowsMessage<Failure>(HasSubstr(key)));
    }
}

} // namespace

} // namespace Tamberlis
