#pragma once

#include <memory>

#include "Server/Options.h"

namespace Tamberlis::Server {

/// The game server without a transport. Any thread may call it; requests are served one at a time.
class GameServer {
public:
    /// A request is posted to this path followed by its name.
    static constexpr std::string_view PathPrefix = "/api/v1/";

    /// Reads the tables and rules from the app's files and opens the database; fails when one of them is unusable.
    explicit GameServer(Options options);
    ~GameServer();

    /// Serves a request at the Unix time `now`. What it changes is on disk when the reply is returned, and an
    /// "error:" reply has changed nothing. An unknown name has no reply.
    std::optional<std::string> Serve(std::string_view name, std::string_view body, int64_t now);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Tamberlis::Server
