#pragma once

#include <filesystem>

namespace Tamberlis {

/// The folder that keeps the user's data between runs. Until one is opened, preferences and keys live in memory
/// and there is no log file.
class DataFolder {
public:
    /// "kibo" in $XDG_DATA_HOME, or else in ~/.local/share.
    static std::filesystem::path DefaultPath();

    /// Creates the folder if need be, closes it to other users and holds it for this run. Raises IOError, with a
    /// message for the user, when another instance holds it.
    static void Open(const std::filesystem::path& path);

    static bool IsOpen();

    /// Raises InvalidOperation while no folder is open.
    static const std::filesystem::path& Path();
};

} // namespace Tamberlis
