/*
 * Finds, lists and reads the files packed with the app, with every path resolved against one root
 * that is kept in the run's state.
 */
#include "Platform/Device/AppFiles.h"

#include <algorithm>

#include "Platform/Base/Failure.h"
#include "Platform/Base/RunState.h"
#include "Platform/Device/Files.h"
#include "Platform/Tasks/ThreadPool.h"

namespace Tamberlis {
namespace {

namespace fs = std::filesystem;

struct AppFilesState {
    // A program at /opt/app/bin/game gives /opt/app/files.
    fs::path Root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "files";
};

} // namespace

fs::path AppFiles::Root() {
    return RunState<AppFilesState>().Root;
}

void AppFiles::SetRoot(fs::path root) {
    RunState<AppFilesState>().Root = std::move(root);
}

std::vector<std::string> AppFiles::List() {
    const fs::path root = Root();
    std::vector<std::string> paths;
    std::error_code noFolder;
    // With the error code, a missing root gives an empty list and not an exception.
    for (const auto& entry : fs::recursive_directory_iterator(root, noFolder)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(root).generic_string());
    }
    std::ranges::sort(paths);
    return paths;
}

fs::path AppFiles::Locate(std::string_view path) {
    // Normalised first, so that "a/../b" passes as "b" while "a/../../b" becomes "../b" and is
    // refused.
    fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        throw ArgumentError("Not a file of the app: " + std::string(path));
    }
    return Root() / relative;
}

Ref<Stream> AppFiles::OpenRead(std::string_view path) {
    return New<FileStream>(Locate(path));
}

Task<Bytes> AppFiles::ReadAllBytesAsync(std::string path) {
    // Locate runs before the work moves to the pool, so the root is read on the calling thread.
    co_return co_await RunOnPool([file = Locate(path)] { return ReadFile(file); });
}

} // namespace Tamberlis
