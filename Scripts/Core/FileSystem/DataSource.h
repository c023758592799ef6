#pragma once

#include <map>
#include <string>

#include "Platform/Base/List.h"
#include "Platform/Device/Stream.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis::inline FileSystem {

/// Names one file: which source holds it, and which of that source's entries it is.
class DataHandle {
public:
    DataHandle(int32_t archive, int32_t node) : handle(node | archive << 24) {}

    int32_t ArchiveHandle() const { return handle >> 24; }
    int32_t NodeHandle() const { return handle & 0x00FFFFFF; }

private:
    int32_t handle;
};

/// Something that holds read-only data files.
class DataSource {
public:
    /// The entry number of each path.
    using Index = std::map<std::string, int32_t>;

    virtual ~DataSource() = default;

    virtual Ref<Stream> OpenRead(DataHandle handle) const = 0;
    virtual Task<Bytes> ReadAllBytesAsync(DataHandle handle) const = 0;
    virtual const Index& Entries() const = 0;

    /// Reads the list of files again.
    virtual void Update() = 0;

    bool Exists(const std::string& path) const { return Entries().contains(path); }
};

/// The files packed with the app, under their paths in lower case.
class AppFilesDataSource final : public DataSource {
public:
    AppFilesDataSource() { Update(); }

    Ref<Stream> OpenRead(DataHandle handle) const override;
    Task<Bytes> ReadAllBytesAsync(DataHandle handle) const override;
    const Index& Entries() const override { return indexes; }
    void Update() override;

private:
    List<std::string> paths;
    Index indexes;
};

} // namespace Tamberlis::inline FileSystem
