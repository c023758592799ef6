/*
 * The base class refuses each optional operation that a subclass does not override; MemoryStream
 * works on its own bytes and FileStream reads through a file buffer. Both count their position
 * themselves and seek through SeekTarget, which checks the start but not the end.
 */
#include "Platform/Device/Stream.h"

#include <algorithm>

#include "Platform/Base/Failure.h"

namespace Tamberlis {
namespace {

[[noreturn]] void Refuse(const char* what) {
    throw NotSupported(std::string("The stream does not support ") + what + ".");
}

} // namespace

int64_t Stream::Length() const {
    Refuse("seeking");
}

int64_t Stream::Position() const {
    Refuse("seeking");
}

int64_t Stream::Seek(int64_t, SeekOrigin) {
    Refuse("seeking");
}

void Stream::Write(ByteView) {
    Refuse("writing");
}

void Stream::SetLength(int64_t) {
    Refuse("resizing");
}

void Stream::Flush() {
    Refuse("flushing");
}

int64_t Stream::SeekTarget(int64_t offset, SeekOrigin origin) const {
    int64_t from = origin == SeekOrigin::Begin ? 0 : origin == SeekOrigin::Current ? Position() : Length();
    // From position 10 an offset of -10 leads to 0, while -11 is refused.
    if (offset < -from) throw IOError("A stream has no position before its start.");
    return from + offset;
}

size_t MemoryStream::Read(std::span<uint8_t> buffer) {
    // After a seek past the end the rest is negative, such as -2 at position 12 of 10, and nothing
    // is read.
    int64_t count = std::min(std::ssize(buffer), Length() - position);
    if (count <= 0) return 0;
    std::copy_n(bytes.begin() + position, count, buffer.begin());
    position += count;
    return static_cast<size_t>(count);
}

int64_t MemoryStream::Seek(int64_t offset, SeekOrigin origin) {
    return position = SeekTarget(offset, origin);
}

void MemoryStream::Write(ByteView more) {
    // Only ever grows: 4 bytes at position 8 of 10 make 12, while 2 bytes at 0 leave 10.
    bytes.resize(std::max(bytes.size(), static_cast<size_t>(position) + more.size()));
    std::ranges::copy(more, bytes.begin() + position);
    position += std::ssize(more);
}

FileStream::FileStream(const std::filesystem::path& path) {
    std::error_code error;
    // Measured once, on opening. The error code turns a missing file into the IOError below.
    length = static_cast<int64_t>(std::filesystem::file_size(path, error));
    if (error || !file.open(path, std::ios::in | std::ios::binary)) throw IOError("Cannot read " + path.string());
}

size_t FileStream::Read(std::span<uint8_t> buffer) {
    // Tells a disposed stream from one at its end, which returns 0.
    if (!file.is_open()) throw ObjectDisposed("FileStream");
    std::streamsize count = file.sgetn(reinterpret_cast<char*>(buffer.data()), std::ssize(buffer));
    position += count;
    return static_cast<size_t>(count);
}

int64_t FileStream::Seek(int64_t offset, SeekOrigin origin) {
    // Comes first, so that a refused target leaves both positions as they were.
    position = SeekTarget(offset, origin);
    file.pubseekpos(position);
    return position;
}

} // namespace Tamberlis
