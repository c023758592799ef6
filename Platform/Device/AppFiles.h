#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Base/Bytes.h"
#include "Platform/Base/Ref.h"
#include "Platform/Device/Stream.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis {

/// The read-only files packed with the app. Paths are relative to their root and use "/".
class AppFiles {
public:
    /// The folder "files" beside the folder of the running program, unless another was set.
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);

    /// Every file, in alphabetical order.
    static std::vector<std::string> List();

    /// Where a file lies, for reading it on another thread. A path that leads out of the root raises ArgumentError.
    static std::filesystem::path Locate(std::string_view path);

    /// A missing file raises IOError.
    static Ref<Stream> OpenRead(std::string_view path);
    static Task<Bytes> ReadAllBytesAsync(std::string path);
};

} // namespace Tamberlis
