#pragma once

#include <filesystem>
#include <memory>
#include <thread>

#include "Server/GameServer.h"

namespace httplib {
class Server;
}

namespace Tamberlis::Server {

struct HttpSettings {
    /// 0 takes any free port.
    int Port = 0;
    /// PEM files; with them the server speaks HTTPS.
    std::filesystem::path Certificate;
    std::filesystem::path Key;
};

/// Serves a game server over HTTP or HTTPS for as long as it lives, by the run's clock. It listens on loopback only,
/// because the server takes every login at its word.
class HttpFront {
public:
    /// Returns once it listens; fails when the port or the certificate cannot be used.
    HttpFront(GameServer& game, const HttpSettings& settings);
    ~HttpFront();

    int Port() const { return port; }

private:
    std::unique_ptr<httplib::Server> http;
    int port = 0;
    std::jthread listener;
};

} // namespace Tamberlis::Server
