#pragma once

#include "Platform/Device/Stream.h"

namespace Tamberlis::inline FileSystem {

/// A read-only window on another stream, which it disposes of with itself unless `leaveOpen`.
class SubReadOnlyStream : public Stream {
public:
    SubReadOnlyStream(Ref<Stream> stream, int64_t offset, int64_t length, bool leaveOpen = false);
    ~SubReadOnlyStream() override { SubReadOnlyStream::Dispose(); }

    bool CanRead() const override { return Actual().CanRead(); }
    bool CanSeek() const override { return Actual().CanSeek(); }
    int64_t Length() const override;
    int64_t Position() const override;
    size_t Read(std::span<uint8_t> buffer) override;
    int64_t Seek(int64_t distance, SeekOrigin origin = SeekOrigin::Begin) override;
    void Dispose() override;

protected:
    /// Raises ObjectDisposed after Dispose.
    Stream& Actual() const;

private:
    int64_t offset;
    bool leaveOpen;
    int64_t length;
    Ref<Stream> actualStream;
    int64_t position = 0;
};

} // namespace Tamberlis::inline FileSystem
