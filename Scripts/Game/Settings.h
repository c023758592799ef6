#pragma once

#include <filesystem>
#include <string>

namespace Tamberlis::inline Logic {

/// What an installation may set in "settings.toml" in the data folder. The file and each of its keys are optional.
struct Settings {
    std::string ApplicationId = "com.tamberlis.kibo";
    std::string SocialPageUrl = "https://weibo.com/";

    /// The game server's host; while it is empty the app uses its own local server.
    std::string ServerHost;
    bool PlainHttp = false;
    /// Whether the local server grants what the debug console asks for.
    bool DebugGrant = false;
    /// Replaces scheme, host, port and path of every request. Tools set it; the file cannot.
    std::string BaseUrl;

    std::string GuestToken = "kb0000000001";
    std::string ChannelZoneId = "1";
    std::string DefaultAvatarUrl;

    std::string AdAppId = "a0000000000001";
    std::string AdAppKey = "00000000000000000000000000000001";
    std::string RewardedAdId = "b0000000000001";
    std::string InterstitialAdId = "b0000000000002";

    bool UsesLocalServer() const { return ServerHost.empty() && BaseUrl.empty(); }

    /// The settings of this run.
    static Settings& Current();
    /// The defaults with the file's values over them. An unknown key or a bad value fails with the key's name.
    static Settings Load(const std::filesystem::path& dataFolder);
};

} // namespace Tamberlis::inline Logic
