#pragma once

#include <filesystem>
#include <memory>

#include "Platform/Device/WebTransport.h"

namespace Tamberlis::Server {

/// Hands the app's requests to a server inside the process: on a worker thread, strictly in the order sent, and at
/// the time of their sending. No socket is opened.
class EmbeddedTransport : public WebTransport {
public:
    /// Opens the database in `folder`, or fails with a message that names it. The server takes the time zone and a
    /// seed from the run, so set those first.
    explicit EmbeddedTransport(const std::filesystem::path& folder, bool debugGrant = false);

    /// An address outside the server's own is answered with status 404.
    Task<WebResponse> Send(WebRequest request, CancellationToken token) override;

private:
    class Queue;
    std::shared_ptr<Queue> queue;
};

} // namespace Tamberlis::Server
