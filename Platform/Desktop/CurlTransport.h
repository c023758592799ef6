#pragma once

#include <filesystem>

#include "Platform/Device/WebTransport.h"

namespace Tamberlis::Desktop {

struct CurlOptions {
    /// A file of certificates to trust in place of the system's, such as that of a test server.
    std::filesystem::path TrustedCertificates;
    /// How long a frame may stand still waiting for the network. For tools and tests, whose frames take no real time.
    int WaitMilliseconds = 0;
};

/// HTTP and HTTPS over the network, with certificates validated. Every request has a connection of its own: on a
/// reused one that the peer has closed, a POST would be sent a second time.
class CurlTransport final : public WebTransport {
public:
    explicit CurlTransport(CurlOptions options = {}) : options(std::move(options)) {}

    Task<WebResponse> Send(WebRequest request, CancellationToken token) override;

private:
    CurlOptions options;
};

} // namespace Tamberlis::Desktop
