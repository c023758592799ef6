#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>

#include "Platform/Base/List.h"
#include "Platform/Device/WebTransport.h"

namespace Tamberlis::Drive {

struct SentRequest {
    std::string Name;
    std::string Body;
    bool ReachedServer = true;
};

/// Stands between the app and its server: it records the requests, and makes the ones it is told to go wrong.
class ScriptedTransport : public WebTransport {
public:
    explicit ScriptedTransport(Ref<WebTransport> server) : server(std::move(server)) {}

    /// The next request of that name gets this answer and does not reach the server.
    void Reply(const std::string& name, std::string text) { faults[name].push_back({false, {200, std::move(text)}}); }
    /// The next request of that name fails as a lost connection and does not reach the server.
    void Drop(const std::string& name) { faults[name].push_back({false, LostConnection()}); }
    /// The next request of that name reaches the server, but its answer is lost.
    void Lose(const std::string& name) { faults[name].push_back({true, LostConnection()}); }
    /// The next request of that name reaches the server, but its answer is replaced by this text.
    void Garble(const std::string& name, std::string text) { faults[name].push_back({true, {200, std::move(text)}}); }
    /// Forgets the faults that have not happened yet.
    void Heal() { faults.clear(); }
    void SetLatency(double seconds) { latency = seconds; }

    /// The requests since this was last asked.
    List<SentRequest> TakeRequests() { return std::exchange(requests, {}); }

    Task<WebResponse> Send(WebRequest request, CancellationToken token) override;

private:
    struct Fault {
        bool ReachesServer;
        WebResponse Response;
    };

    static WebResponse LostConnection() { return {.NetworkError = "The connection was lost."}; }
    std::optional<Fault> TakeFault(const std::string& name);

    Ref<WebTransport> server;
    std::map<std::string, std::deque<Fault>> faults;
    List<SentRequest> requests;
    double latency = 0;
};

} // namespace Tamberlis::Drive
