#pragma once

#include <cstdlib>
#include <filesystem>

#include "Platform/Base/Failure.h"
#include "Tools/Pack/Job.h"

namespace Tamberlis {

/// An empty folder that is removed, with all in it, when this goes.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "kibo-test-XXXXXX";
        if (!mkdtemp(name.data())) throw IOError("Cannot make " + name);
        path = name;
    }

    TempFolder(const TempFolder&) = delete;

    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

    /// Writes a file, and the folders above it.
    void Write(const std::string& name, ByteView content) const { Pack::WriteOutput(path / name, content); }
    void Write(const std::string& name, std::string_view content) const { Write(name, AsBytes(content)); }

private:
    std::filesystem::path path;
};

} // namespace Tamberlis
