#pragma once

#include <cstdint>
#include <string>

namespace Tamberlis {

/// Small values by key, kept in the data folder. Every change is on the disk when the call returns; a write that
/// fails is reported on the console, and the value holds for this run.
class Preferences {
public:
    /// A missing key, or one that holds the other kind of value, gives `fallback`.
    static int32_t GetInt(const std::string& key, int32_t fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");

    static void SetInt(const std::string& key, int32_t value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
};

} // namespace Tamberlis
