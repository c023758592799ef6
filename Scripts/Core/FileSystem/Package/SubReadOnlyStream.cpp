/*
 * A position counted from the start of the window bounds reads, but they begin wherever the
 * underlying stream stands, so nothing else may move it between calls.
 */
#include "Scripts/Core/FileSystem/Package/SubReadOnlyStream.h"

#include <algorithm>

#include "Platform/Base/Object.h"

namespace Tamberlis::inline FileSystem {

SubReadOnlyStream::SubReadOnlyStream(Ref<Stream> stream, int64_t offset, int64_t length, bool leaveOpen)
    : offset(offset), leaveOpen(leaveOpen), length(length), actualStream(std::move(stream)) {
    actualStream->Seek(offset);
}

Stream& SubReadOnlyStream::Actual() const {
    if (!actualStream) throw ObjectDisposed(TypeName(typeid(*this)));
    return *actualStream;
}

int64_t SubReadOnlyStream::Length() const {
    Actual();
    return length;
}

int64_t SubReadOnlyStream::Position() const {
    Actual();
    return position;
}

size_t SubReadOnlyStream::Read(std::span<uint8_t> buffer) {
    // With length 100 and position 90, a 32-byte buffer takes at most 10 bytes; past the end the
    // negative difference becomes 0.
    int64_t wanted = std::clamp<int64_t>(length - position, 0, std::ssize(buffer));
    size_t count = Actual().Read(buffer.first(static_cast<size_t>(wanted)));
    position += static_cast<int64_t>(count);
    return count;
}

int64_t SubReadOnlyStream::Seek(int64_t distance, SeekOrigin origin) {
    // With offset 40, a target of 10 moves the other stream to 50 and is stored as 10.
    return position = Actual().Seek(offset + SeekTarget(distance, origin)) - offset;
}

void SubReadOnlyStream::Dispose() {
    if (actualStream && !leaveOpen) actualStream->Dispose();
    actualStream = nullptr;
}

} // namespace Tamberlis::inline FileSystem
