/*
 * Finds, claims and remembers the data folder of the run. Open creates it, narrows its permissions
 * and locks a file inside; only when all of that has succeeded does it store the path and the lock
 * in the run's state, which IsOpen and Path read.
 */
#include "Platform/Device/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cstdlib>
#include <memory>

#include "Platform/Base/Failure.h"
#include "Platform/Base/RunState.h"
#include "Platform/Device/Descriptor.h"

namespace Tamberlis {
namespace {

namespace fs = std::filesystem;

struct DataFolderState {
    fs::path Path;
    /// The system drops the lock with the process, so a crash leaves none behind.
    std::unique_ptr<Descriptor> Lock;
};

fs::path FolderFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A relative value counts as missing, so XDG_DATA_HOME=data falls back to HOME.
    return value && value[0] == '/' ? value : "";
}

} // namespace

fs::path DataFolder::DefaultPath() {
    fs::path base = FolderFromEnvironment("XDG_DATA_HOME");
    return (base.empty() ? FolderFromEnvironment("HOME") / ".local/share" : base) / "kibo";
}

void DataFolder::Open(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (!error) fs::permissions(path, fs::perms::owner_all, error);
    auto lock = std::make_unique<Descriptor>(open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (error || !lock->IsOpen()) {
        throw IOError(fmt::format("Cannot use {} as the data folder: {}", path.string(),
                                  error ? error.message() : std::strerror(errno)));
    }
    // LOCK_NB makes a second instance fail at once instead of waiting for the first to end.
    if (flock(lock->Number(), LOCK_EX | LOCK_NB) != 0) {
        throw IOError(fmt::format("Kibo is already running with the data folder {}", path.string()));
    }
    // The state takes over the descriptor, as closing it would release the lock.
    RunState<DataFolderState>() = {fs::absolute(path), std::move(lock)};
}

bool DataFolder::IsOpen() {
    return RunState<DataFolderState>().Lock != nullptr;
}

const fs::path& DataFolder::Path() {
    if (!IsOpen()) throw InvalidOperation("No data folder is open.");
    return RunState<DataFolderState>().Path;
}

} // namespace Tamberlis
