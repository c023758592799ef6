/*
 * Keeps all preferences as one JSON object in memory and writes the whole of it to the file after
 * a change. Getters read memory alone. The path is fixed when PreferenceFile is constructed, so
 * the data folder has to be open by then.
 */
#include "Platform/Device/Preferences.h"

#include <nlohmann/json.hpp>

#include "Platform/Base/Console.h"
#include "Platform/Base/Failure.h"
#include "Platform/Base/RunState.h"
#include "Platform/Device/DataFolder.h"
#include "Platform/Device/Files.h"

namespace Tamberlis {
namespace {

class PreferenceFile {
public:
    PreferenceFile() {
        if (DataFolder::IsOpen()) path = DataFolder::Path() / "preferences.json";
        if (std::filesystem::exists(path)) Load();
    }

    void Set(const std::string& key, nlohmann::json value) {
        // A new key starts as null, which equals no number or string, so it is saved; an equal
        // value costs no write. The exchange copies `value`, which stays whole for the comparison.
        if (std::exchange(Values[key], value) != value) Save();
    }

    void Save() const {
        if (path.empty()) return;
        try {
            // Invalid UTF-8 is replaced, since dump would otherwise throw an error that the catch
            // below does not take.
            ReplaceFile(path, AsBytes(Values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace)));
        } catch (const IOError& failure) {
            Console::Error(failure.what());
        }
    }

    nlohmann::json Values = nlohmann::json::object();

private:
    void Load() {
        auto stored = nlohmann::json::parse(AsText(ReadFile(path)), nullptr, false);
        // With exceptions off, broken text parses to a discarded value, which is no object either.
        // In both cases Values stays empty.
        if (!stored.is_object()) return SetAside(path);
        Values = std::move(stored);
    }

    std::filesystem::path path;
};

PreferenceFile& File() {
    return RunState<PreferenceFile>();
}

nlohmann::json Stored(const std::string& key) {
    // A missing key gives null, which fails the type checks of both getters.
    return File().Values.value(key, nlohmann::json());
}

} // namespace

int32_t Preferences::GetInt(const std::string& key, int32_t fallback) {
    auto value = Stored(key);
    return value.is_number_integer() ? value.get<int32_t>() : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    auto value = Stored(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

void Preferences::SetInt(const std::string& key, int32_t value) {
    File().Set(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    File().Set(key, value);
}

bool Preferences::HasKey(const std::string& key) {
    return File().Values.contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
    if (File().Values.erase(key) > 0) File().Save();
}

void Preferences::DeleteAll() {
    File().Values.clear();
    File().Save();
}

} // namespace Tamberlis
