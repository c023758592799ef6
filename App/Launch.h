#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "Platform/Desktop/CurlTransport.h"

namespace Tamberlis {

struct LaunchOptions {
    std::filesystem::path DataFolder;
    /// Sends the requests to this address, whatever the settings say.
    std::string ServerUrl;
    Desktop::CurlOptions Network;
    /// Lets a tool put itself between the app and its server.
    std::function<Ref<WebTransport>(Ref<WebTransport>)> Intercept;
};

/// One run of the app: all layers wired together and the first scene started. Frames are up to its owner.
class Launch {
public:
    /// Throws, with a message for the user, when the data folder, the settings or the database cannot be used.
    explicit Launch(const LaunchOptions& options);
    Launch(const Launch&) = delete;
    /// Quits in order, and leaves the process ready for another run.
    ~Launch();
};

} // namespace Tamberlis
