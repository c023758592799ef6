/*
 * Sends HTTP requests over loopback to httplib servers that run inside the test process. A test
 * adds its routes, lets Listening bind and serve them, installs a transport with UseNetwork and
 * waits for each response with Finish. Echo answers with what it received, so one string shows
 * whether method, header and body arrived. Failed requests also leave console lines, which the
 * tests collect with TakeErrors.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "Platform/Desktop/CurlTransport.h"
#include "Scripts/Core/Utils/HttpUtils.h"
#include "Tests/Support/ConsoleLines.h"
#include "Tests/Support/Finish.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/TestCertificate.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Serves on a free local port until it goes.
class Listening {
public:
    // Members are initialised in the order of their declaration: Url binds the port, and only then
    // does the thread listen on it. The loop holds the test back until the server runs, so that
    // neither a request nor stop() comes too early.
    explicit Listening(httplib::Server& server, const std::string& scheme = "http")
        : Url(scheme + "://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"))),
          server(server),
          thread([&server] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }

    // Ends listen_after_bind, so that the jthread, which joins as the members go, can finish. The
    // server has to outlive this object.
    ~Listening() { server.stop(); }

    const std::string Url;

private:
    httplib::Server& server;
    std::jthread thread;
};

void Echo(const httplib::Request& request, httplib::Response& response) {
    response.status = request.has_param("status") ? std::stoi(request.get_param_value("status")) : 200;
    if (response.status != 204)
        response.set_content(request.method + request.get_header_value("X-Cat") + request.body, "text/plain");
}

void UseNetwork(const std::filesystem::path& trusted = {}) {
    Web::SetTransport(New<Desktop::CurlTransport>(Desktop::CurlOptions{trusted, 20}));
}

TEST(Http, CarriesEachKindOfRequest) {
    httplib::Server server;
    server.Get("/", Echo).Post("/", Echo).Put("/", Echo);
    const Listening local(server);
    UseNetwork();
    const std::string large(100000, 'x');
    EXPECT_EQ(Finish(HttpUtils::Get(local.Url, {{"X-Cat", "mew"}})).Value, "GETmew");
    EXPECT_EQ(Finish(HttpUtils::Post(local.Url, "午饭")).Value, "POST午饭");
    // The space becomes %20, 猫 its three UTF-8 bytes and the & inside the value %26, while the &
    // between the fields stays.
    EXPECT_EQ(Finish(HttpUtils::Post(local.Url, WebFields{{"a b", "猫&"}, {"c", "1"}})).Value,
              "POSTa%20b=%E7%8C%AB%26&c=1");
    EXPECT_EQ(Finish(HttpUtils::Put(local.Url, AsBytes(large))).Value, "PUT" + large);

    // A 204 counts neither as a success nor as an error, and its value is an empty string rather
    // than absent.
    const HttpResponse empty = Finish(HttpUtils::Get(local.Url + "/?status=204"));
    EXPECT_TRUE(!empty.Success() && !empty.Error && empty.Value == "");
    const HttpResponse refused = Finish(HttpUtils::Get(local.Url + "/?status=500"));
    EXPECT_TRUE(refused.HttpCode == 500 && refused.Error && !refused.Value);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("request " + local.Url + "/?status=500 failed: 500 ")));

    const CancellationSource source;
    const auto cancelled = HttpUtils::Get(local.Url, {}, source.Token());
    source.Cancel();
    EXPECT_THROW(Finish(cancelled), OperationCanceled);
}

TEST(Http, RefusesACertificateThatIsNotTrusted) {
    const TempFolder folder;
    const std::string certificate = folder / "server.pem";
    WriteTestCertificate(certificate);
    httplib::SSLServer server(certificate.c_str(), certificate.c_str());
    server.Post("/", Echo);
    const Listening local(server, "https");
    UseNetwork();
    EXPECT_THAT(Finish(HttpUtils::Post(local.Url, "a")).Error.value_or(""), HasSubstr("certificate"));
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The server is the same and only the trusted certificate differs, so the refusal above came
    // from the missing trust.
    UseNetwork(certificate);
    EXPECT_EQ(Finish(HttpUtils::Post(local.Url, "a")).Value, "POSTa");
}

/// Drops the connections that the server has accepted, as a peer does that dies before answering.
void HangUp(int port) {
    for (int descriptor = 3; descriptor < 256; ++descriptor) {
        sockaddr_in own{}, peer{};
        socklen_t size = sizeof own;
        // The server shares this process, so its sockets are among these descriptors. getpeername
        // fails for the listening socket, which has no peer.
        const bool connected = getsockname(descriptor, reinterpret_cast<sockaddr*>(&own), &size) == 0 &&
                               own.sin_family == AF_INET &&
                               getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) == 0;
        // An accepted socket has the server's port as its own. The client's end has it as its
        // peer's port and is left alone.
        if (connected && ntohs(own.sin_port) == port) shutdown(descriptor, SHUT_RDWR);
    }
}

TEST(Http, APostThatGetsNoAnswerArrivesExactlyOnce) {
    std::atomic<int> received = 0;
    httplib::Server server;
    // The port is not yet known when the route is added, so the request's body brings it.
    server.Post("/", Echo).Post("/dies", [&](const httplib::Request& request, httplib::Response&) {
        ++received;
        HangUp(std::stoi(request.body));
    });
    const Listening local(server);
    UseNetwork();
    // An answered request first, whose connection a careless client would use again.
    EXPECT_TRUE(Finish(HttpUtils::Post(local.Url, "first")).Success());
    const HttpResponse lost = Finish(HttpUtils::Post(local.Url + "/dies", local.Url.substr(local.Url.rfind(':') + 1)));
    EXPECT_TRUE(lost.HttpCode == 0 && lost.Error);
    // A retry over a new connection would make this 2.
    EXPECT_EQ(received, 1);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST(Http, AnAddressCannotNameALocalFile) {
    UseNetwork();
    EXPECT_NE(Finish(Web::Send({.Url = "file:///etc/passwd"})).NetworkError, "");
}

} // namespace

} // namespace Tamberlis
