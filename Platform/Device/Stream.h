#pragma once

#include <filesystem>
#include <fstream>

#include "Platform/Base/Bytes.h"
#include "Platform/Base/Ref.h"

namespace Tamberlis {

enum class SeekOrigin { Begin, Current, End };

/// A sequence of bytes with a position. What a stream cannot do raises NotSupported.
class Stream {
public:
    virtual ~Stream() = default;

    virtual bool CanRead() const { return true; }
    virtual bool CanSeek() const { return false; }
    virtual bool CanWrite() const { return false; }
    virtual int64_t Length() const;
    virtual int64_t Position() const;

    /// Fills the buffer, or less of it at the end of the stream, and returns the count.
    virtual size_t Read(std::span<uint8_t> buffer) = 0;

    /// Returns the new position; one before the start raises IOError.
    virtual int64_t Seek(int64_t offset, SeekOrigin origin = SeekOrigin::Begin);

    virtual void Write(ByteView bytes);
    virtual void SetLength(int64_t length);
    virtual void Flush();

    /// Lets go of what the stream holds, ahead of its destruction.
    virtual void Dispose() {}

protected:
    /// The position that a seek asks for.
    int64_t SeekTarget(int64_t offset, SeekOrigin origin) const;
};

/// A stream over bytes of its own, which grow when it is written past their end.
class MemoryStream : public Stream {
public:
    explicit MemoryStream(Bytes bytes = {}) : bytes(std::move(bytes)) {}

    const Bytes& Content() const { return bytes; }

    bool CanSeek() const override { return true; }
    bool CanWrite() const override { return true; }
    int64_t Length() const override { return std::ssize(bytes); }
    int64_t Position() const override { return position; }
    size_t Read(std::span<uint8_t> buffer) override;
    int64_t Seek(int64_t offset, SeekOrigin origin = SeekOrigin::Begin) override;
    void Write(ByteView more) override;

private:
    Bytes bytes;
    int64_t position = 0;
};

/// Reads a file; one that cannot be opened raises IOError.
class FileStream : public Stream {
public:
    explicit FileStream(const std::filesystem::path& path);

    bool CanRead() const override { return file.is_open(); }
    bool CanSeek() const override { return true; }
    int64_t Length() const override { return length; }
    int64_t Position() const override { return position; }
    size_t Read(std::span<uint8_t> buffer) override;
    int64_t Seek(int64_t offset, SeekOrigin origin = SeekOrigin::Begin) override;
    void Dispose() override { file.close(); }

private:
    std::filebuf file;
    int64_t length = 0;
    int64_t position = 0;
};

} // namespace Tamberlis
