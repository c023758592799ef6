#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Base/Ref.h"
#include "Platform/Tasks/Cancellation.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis {

/// Names and values in order: the headers of a request, or the fields of a form.
using WebFields = std::vector<std::pair<std::string, std::string>>;

struct WebRequest {
    std::string Method = "GET";
    std::string Url;
    std::string Body;
    WebFields Headers;
    /// Told, on the main thread, how much of the reply has arrived, from 0 to 1; may be empty.
    std::function<void(float)> OnProgress;
};

struct WebResponse {
    /// The HTTP status; 0 when no reply arrived.
    int Status = 0;
    std::string Body;
    /// Why no whole reply arrived; empty when one did.
    std::string NetworkError;

    /// What went wrong in the network or, from status 400 on, at the server; empty when nothing did.
    std::string Error() const;
};

/// Carries requests to a server: over the network, or to one inside the process.
class WebTransport {
public:
    virtual ~WebTransport() = default;

    /// Sends the request once. The task ends on the main thread in a later frame; a lost connection is a response,
    /// not a failure.
    virtual Task<WebResponse> Send(WebRequest request, CancellationToken token) = 0;
};

/// The device's way to the web. Without a transport every request fails as on a device that is offline.
class Web {
public:
    static void SetTransport(Ref<WebTransport> transport);
    static Task<WebResponse> Send(WebRequest request, CancellationToken token = {});
};

} // namespace Tamberlis
