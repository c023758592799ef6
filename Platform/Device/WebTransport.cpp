/*
 * Hands each request to the run's transport, or answers that the device is offline when there is
 * none.
 */
#include "Platform/Device/WebTransport.h"

#include "Platform/Base/RunState.h"
#include "Platform/Tasks/Waits.h"

namespace Tamberlis {
namespace {

struct WebState {
    Ref<WebTransport> Transport;
};

} // namespace

std::string WebResponse::Error() const {
    // A network error goes before the status, which counts from 400 on.
    return NetworkError.empty() && Status >= 400 ? "HTTP status " + std::to_string(Status) : NetworkError;
}

void Web::SetTransport(Ref<WebTransport> transport) {
    RunState<WebState>().Transport = std::move(transport);
}

Task<WebResponse> Web::Send(WebRequest request, CancellationToken token) {
    if (const auto transport = RunState<WebState>().Transport)
        co_return co_await transport->Send(std::move(request), token);
    // Without a transport, too, the reply comes only after a wait.
    co_await NextFrame(token);
    co_return WebResponse{.NetworkError = "The device is offline"};
}

} // namespace Tamberlis
