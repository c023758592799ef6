/*
 * Connects a GameServer to the network through cpp-httplib. The constructor registers one POST
 * route, binds the port and starts a thread that listens; each request is then passed to Serve
 * with the current time and answered as plain text. Requests arrive on the library's threads, so
 * the game server must outlive this object.
 */
#include "Server/HttpFront.h"

#include <httplib.h>

#include "Platform/Base/Clock.h"
#include "Platform/Base/Failure.h"

namespace Tamberlis::Server {

namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr size_t LargestBody = size_t{1} << 20;

std::unique_ptr<httplib::Server> MakeServer(const HttpSettings& settings) {
    if (settings.Certificate.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(settings.Certificate.c_str(), settings.Key.c_str());
    // The library's constructor does not throw on an unusable certificate or key, so the result
    // has to be asked for.
    if (!server->is_valid()) {
        throw IOError("Cannot use the certificate " + settings.Certificate.string() + " with its key");
    }
    return server;
}

int Bind(httplib::Server& http, int port) {
    // Without the library's default of sharing the port, a second server fails here and does not take half the
    // requests.
    http.set_socket_options([](socket_t socket) {
        // Lets a restarted server bind its port while closed connections of the previous run still
        // linger.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // The library returns the chosen port for 0 but merely success or failure for a given one;
    // both become a port or a negative number.
    const int bound = port == 0 ? http.bind_to_any_port(Loopback) : http.bind_to_port(Loopback, port) ? port : -1;
    if (bound < 0) throw IOError("Cannot listen on port " + std::to_string(port));
    return bound;
}

/// Reads the body as it stands, whatever content type it claims.
std::optional<std::string> ReadBody(const httplib::Request& request, const httplib::ContentReader& read) {
    std::string body;
    // Returning false stops the read as soon as the body passes 1,048,576 bytes; exactly that many
    // are still accepted.
    const auto append = [&](const char* data, size_t size) { return body.append(data, size).size() <= LargestBody; };
    return !request.is_multipart_form_data() && read(append) ? std::optional(body) : std::nullopt;
}

} // namespace

HttpFront::HttpFront(GameServer& game, const HttpSettings& settings) : http(MakeServer(settings)) {
    http->Post(std::string(GameServer::PathPrefix) + "(\\w{1,64})",
               [&game, clock = Clock::Source()](const httplib::Request& request, httplib::Response& response,
                                                const httplib::ContentReader& read) {
                   // A body that is multipart, too large or broken off is passed on as an empty
                   // one.
                   const std::string body = ReadBody(request, read).value_or("");
                   const auto reply = game.Serve(request.matches[1].str(), body, clock->UtcNow().ToUnixSeconds());
                   // An "error:" reply goes out with 200 as well; 404 means that the name is
                   // unknown.
                   response.status = reply ? 200 : 404;
                   response.set_content(reply.value_or(""), "text/plain; charset=utf-8");
               });
    http->set_tcp_nodelay(true);
    // Binding happens before the thread starts, so a failure reaches the caller as an exception.
    port = Bind(*http, settings.Port);
    listener = std::jthread([this] { http->listen_after_bind(); });
    // A stop that came before the listening had begun would be lost.
    while (!http->is_running()) std::this_thread::yield();
}

HttpFront::~HttpFront() {
    // Makes the listening call return. The thread is declared last and so is joined first, while
    // the server it uses still exists; without the stop, that join would not end.
    http->stop();
}

} // namespace Tamberlis::Server
