#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "App/Launch.h"
#include "Platform/Desktop/Offscreen.h"
#include "Tools/Drive/Finger.h"
#include "Tools/Drive/ScriptedTransport.h"

namespace Tamberlis::Drive {

struct Options {
    std::filesystem::path Data;
    /// With its offset from UTC.
    std::string Now = "2026-03-02T12:00:00+08:00";
    std::string Zone = "Asia/Shanghai";
    std::uint64_t Seed = 1;
    /// The base URL of a server on the network; empty for the embedded one.
    std::string Server;
    std::filesystem::path TrustedCertificates;
};

/// One run of the whole app without a window, and a finger to operate it. The same options and touches give the same
/// run.
class Driver : public Finger {
public:
    explicit Driver(const Options& options);

    ScriptedTransport& Network() const { return *network; }
    /// Draws what has changed, and tells whether anything had. Frames do not draw by themselves.
    bool Draw() { return Screen().Draw(); }
    /// Writes the screen as a PNG.
    void Shot(const std::filesystem::path& file) { Screen().Save(file); }

    /// From the first screen to the home, by taps: logs in if need be, and skips the tutorial if it is offered.
    void EnterHome();

private:
    LaunchOptions Prepare(const Options& options);
    Desktop::Offscreen& Screen();

    Ref<ScriptedTransport> network;
    Launch launch;
    std::unique_ptr<Desktop::Offscreen> screen;
};

} // namespace Tamberlis::Drive
