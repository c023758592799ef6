/*
 * Reads whole files and replaces them so that a half-written one never bears the real name.
 * ReplaceFile writes a draft, syncs it, renames it over the target and then syncs the folder, and
 * that order matters.
 */
#include "Platform/Device/Files.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <cerrno>

#include "Platform/Base/Console.h"
#include "Platform/Base/Failure.h"
#include "Platform/Device/Descriptor.h"
#include "Platform/Device/Stream.h"

namespace Tamberlis {
namespace {

bool WriteAndSync(const std::filesystem::path& path, ByteView content) {
    Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    while (file.IsOpen() && !content.empty()) {
        ssize_t written = write(file.Number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        // A write may take only a part: 4 of 10 bytes leave 6 for the next round. After EINTR the
        // content is unchanged and is tried again.
        if (written > 0) content = content.subspan(static_cast<size_t>(written));
    }
    return file.IsOpen() && fsync(file.Number()) == 0;
}

} // namespace

Bytes ReadFile(const std::filesystem::path& path) {
    FileStream file(path);
    Bytes content(static_cast<size_t>(file.Length()));
    // Cuts the buffer to what was read, should the file have shrunk since it was measured.
    content.resize(file.Read(content));
    return content;
}

void ReplaceFile(const std::filesystem::path& path, ByteView content) {
    // Lies beside the target, as rename cannot cross file systems.
    std::filesystem::path draft = path.string() + ".new";
    if (!WriteAndSync(draft, content) || rename(draft.c_str(), path.c_str()) != 0) {
        throw IOError(fmt::format("Cannot write {}: {}", path.string(), std::strerror(errno)));
    }
    // The new name is on the disk only once the folder is.
    Descriptor folder(open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen()) fsync(folder.Number());
}

void SetAside(const std::filesystem::path& path) {
    std::string kept = path.string() + ".damaged";
    // Tries x.damaged, then x.damaged2, x.damaged3, until a name is free.
    for (int n = 2; std::filesystem::exists(kept); ++n) kept = fmt::format("{}.damaged{}", path.string(), n);
    std::filesystem::rename(path, kept);
    Console::Warn(fmt::format("{} is damaged and was kept as {}", path.string(), kept));
}

} // namespace Tamberlis
