/*
 * Sends the same kind of request to the game server through the embedded transport and through
 * HTTP and HTTPS on the loopback address. Send adds the token to each body, so the tests name just
 * the fields they are about. What arrived is then read back from the server's entries for the day.
 */
#include <gmock/gmock.h>

#include "Platform/Desktop/CurlTransport.h"
#include "Server/EmbeddedTransport.h"
#include "Server/HttpFront.h"
#include "Tests/Support/Finish.h"
#include "Tests/Support/TestCertificate.h"
#include "Tests/Support/TestServer.h"

namespace Tamberlis::Server {

namespace {

struct ServerTransport : testing::Test, TestServer {
    Task<WebResponse> Send(WebTransport& transport, std::string url, Value body) {
        body["token"] = Token;
        return transport.Send({.Method = "POST", .Url = url, .Body = body.dump()}, {});
    }
};

TEST_F(ServerTransport, EmbeddedRequestsAreServedAndAnsweredInTheOrderSentByTheRunsClock) {
    // The run's clock is set 77 seconds ahead of the fixture's Now, so the entry's time at the end
    // shows which of the two was used.
    Clock::Use(New<ManualClock>(DateTime::FromUnixSeconds(Now + 77)));
    EmbeddedTransport transport(Folder.Path());
    Value sent;
    Value answered;
    for (int yuan = 1; yuan <= 40; ++yuan) {
        sent.push_back(yuan);
        // No frame is run between the sends, so the requests are not waited for one by one.
        Send(transport, "https://:39119/api/v1/addAnBill", {{"a", "20240310"}, {"b", EntryOf(yuan)}}).OnEnd([&, yuan] {
            answered.push_back(yuan);
        });
    }
    // Sent last, this also serves as the barrier: with answers in order, all forty entries are
    // answered once it is. Its address is not one the server knows, hence the 404.
    EXPECT_EQ(Finish(Send(transport, "https://example.org/avatar.png", {})).Status, 404);
    EXPECT_EQ(answered, sent);
    EXPECT_EQ(Pluck(EntriesOn("20240310"), "Money"), sent);
    EXPECT_EQ(EntriesOn("20240310")[0]["t"], Now + 77);
}

TEST_F(ServerTransport, TheSameServerAnswersOverHttpAndHttps) {
    const auto pem = Folder / "server.pem";
    WriteTestCertificate(pem);
    Desktop::CurlTransport transport({.TrustedCertificates = pem, .WaitMilliseconds = 100});
    const HttpFront plain(*Game, {});
    // Port 0 lets the system pick a free port, which Port() then tells. The client above trusts
    // the same certificate file.
    const HttpFront secure(*Game, {0, pem, pem});
    // Longer than the limit that the HTTP library sets for a body that claims to be a form.
    const Value entry = {{"a", "20240310"}, {"b", EntryOf(1, 2, std::string(9000, 'x'))}};
    for (const std::string& base : {fmt::format("http://127.0.0.1:{}/api/v1/", plain.Port()),
                                    fmt::format("https://127.0.0.1:{}/api/v1/", secure.Port())}) {
        EXPECT_EQ(Finish(Send(transport, base + "addAnBill", entry)).Body, "OK");
        // Without its fields a known request is refused inside a 200 answer; an unknown name gets
        // a real 404.
        const WebResponse refused = Finish(Send(transport, base + "addAnBill", {}));
        EXPECT_EQ(refused.Status, 200);
        EXPECT_EQ(refused.Body, "error:400");
        EXPECT_EQ(Finish(Send(transport, base + "unknown", {})).Status, 404);
    }
    // One entry came through each front, and both must have reached the same game.
    EXPECT_EQ(EntriesOn("20240310").size(), 2u);
    // The first front is still alive and holds this port.
    EXPECT_THROW(HttpFront(*Game, {plain.Port()}), IOError);
}

} // namespace

} // namespace Tamberlis::Server
