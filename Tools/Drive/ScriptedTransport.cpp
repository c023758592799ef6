/*
 * Records each request under the last part of its URL, and applies the oldest fault waiting for
 * that name, if there is one.
 */
#include "Tools/Drive/ScriptedTransport.h"

#include "Platform/Tasks/Waits.h"

namespace Tamberlis::Drive {

Task<WebResponse> ScriptedTransport::Send(WebRequest request, CancellationToken token) {
    const std::string name = request.Url.substr(request.Url.rfind('/') + 1);
    const auto fault = TakeFault(name);
    requests.push_back({name, request.Body, !fault || fault->ReachesServer});
    // Copied before the waiting, so a later SetLatency leaves requests already under way alone.
    const double delay = latency;

    WebResponse response;
    // Even without the server the answer is not immediate, but waits for the next frame.
    if (fault && !fault->ReachesServer)
        co_await NextFrame(token);
    else
        response = co_await server->Send(std::move(request), token);
    if (delay > 0) co_await DelayRealTime(delay, token);
    co_return fault ? fault->Response : response;
}

std::optional<ScriptedTransport::Fault> ScriptedTransport::TakeFault(const std::string& name) {
    auto& waiting = faults[name];
    if (waiting.empty()) return std::nullopt;
    const Fault fault = waiting.front();
    waiting.pop_front();
    return fault;
}

} // namespace Tamberlis::Drive
