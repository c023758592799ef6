/*
 * Lays the values of a TOML file over the defaults. It walks the file's tables recursively and
 * matches each dotted path against two lists that tie a key to a member of Settings. The first
 * problem ends the load with a Failure that carries the file name and line, so a caller gets
 * complete settings or none. Load returns its result and leaves the object behind Current
 * untouched.
 */
#include "Scripts/Game/Settings.h"

#include <algorithm>
#include <regex>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "Platform/Base/Failure.h"
#include "Platform/Base/RunState.h"

namespace Tamberlis::inline Logic {
namespace {

constexpr auto FileName = "settings.toml";

// Ties a key to the member it fills, the pattern its whole value must match, and the wording for
// the failure message.
struct TextSetting {
    std::string_view Key;
    std::string Settings::* Value;
    const char* Pattern;
    const char* Expected;
};

struct SwitchSetting {
    std::string_view Key;
    bool Settings::* Value;
};

constexpr auto PlacementForm = R"("b" and 13 lowercase hexadecimal digits)";

// A member without a row in either list, such as BaseUrl, cannot be set from the file, since its
// key is refused.
constexpr TextSetting Texts[] = {
    {"app.id", &Settings::ApplicationId, R"([a-z]\w*(\.[a-z]\w*)+)", "a name like com.example.app"},
    {"app.social_page", &Settings::SocialPageUrl, R"(https?://\S+)", "a web address"},
    {"server.host", &Settings::ServerHost, R"([\w.-]*|\[[0-9a-fA-F:]+\])", "a host without scheme, port or path"},
    {"account.guest_token", &Settings::GuestToken, "[a-z]{2}[0-9]{10}", "two lowercase letters and ten digits"},
    {"account.zone_id", &Settings::ChannelZoneId, "[0-9]+", "a text of digits"},
    {"account.default_avatar", &Settings::DefaultAvatarUrl, R"((https?://\S+)?)", "a web address"},
    {"ads.app_id", &Settings::AdAppId, "a[0-9a-f]{13}", R"("a" and 13 lowercase hexadecimal digits)"},
    {"ads.app_key", &Settings::AdAppKey, "[0-9a-f]{32}", "32 lowercase hexadecimal digits"},
    {"ads.rewarded_id", &Settings::RewardedAdId, "b[0-9a-f]{13}", PlacementForm},
    {"ads.interstitial_id", &Settings::InterstitialAdId, "b[0-9a-f]{13}", PlacementForm},
};

constexpr SwitchSetting Switches[] = {
    {"server.plain_http", &Settings::PlainHttp},
    {"server.debug_grant", &Settings::DebugGrant},
};

[[noreturn]] void Refuse(const toml::source_region& where, std::string_view problem) {
    throw Failure(fmt::format("{}:{}: {}", FileName, where.begin.line, problem));
}

std::string ReadText(const TextSetting& setting, const toml::node& node) {
    // No conversion takes place: zone_id = "1" is accepted, but zone_id = 1 without quotes is
    // refused.
    const auto text = node.value_exact<std::string>();
    if (text && std::regex_match(*text, std::regex(setting.Pattern))) return *text;
    Refuse(node.source(), fmt::format("{} must be {}", setting.Key, setting.Expected));
}

bool ReadSwitch(const SwitchSetting& setting, const toml::node& node) {
    if (const auto value = node.value_exact<bool>()) return *value;
    Refuse(node.source(), fmt::format("{} must be true or false", setting.Key));
}

void Apply(Settings& settings, const std::string& key, const toml::node& node) {
    // The lists are searched before the node is tried as a table, so a table under a setting's own
    // key is refused as a bad value.
    if (const auto* text = std::ranges::find(Texts, key, &TextSetting::Key); text != std::end(Texts)) {
        settings.*text->Value = ReadText(*text, node);
    } else if (const auto* flag = std::ranges::find(Switches, key, &SwitchSetting::Key); flag != std::end(Switches)) {
        settings.*flag->Value = ReadSwitch(*flag, node);
    } else if (const auto* table = node.as_table()) {
        for (const auto& [name, value] : *table) {
            // The root has an empty key and adds no dot: host under [server] is reached through
            // "", "server" and "server.host".
            Apply(settings, key + (key.empty() ? "" : ".") + std::string(name.str()), value);
        }
    } else {
        Refuse(node.source(), key + " is not a setting");
    }
}

} // namespace

Settings& Settings::Current() {
    return RunState<Settings>();
}

Settings Settings::Load(const std::filesystem::path& dataFolder) {
    Settings settings;
    const auto file = dataFolder / FileName;
    if (!std::filesystem::exists(file)) return settings;
    try {
        Apply(settings, "", toml::parse_file(file.string()));
    } catch (const toml::parse_error& error) {
        // Turns a syntax error into the same kind of Failure as a bad value, so callers have one
        // type to handle for both.
        Refuse(error.source(), error.description());
    }
    return settings;
}

} // namespace Tamberlis::inline Logic
