#pragma once

#include "Platform/Base/List.h"
#include "Scripts/Core/FileSystem/DataSource.h"

namespace Tamberlis::inline FileSystem {

enum class PackageFlags : int32_t { Default = 0 };

/// The first bytes of a package. The fields after the keys are stored through SimpleEncryption::EncodeInt.
struct PackageHeader {
    static constexpr int32_t MAGIC = FileMagic("TMBP");

    int32_t Magic;
    int32_t Key1;
    int32_t Key2;
    PackageFlags Flags;
    int32_t IndexOffset;
    int32_t IndexCompressedLength;
    int32_t IndexRawLength;
    int32_t IndexEncryptionKey;
};

enum class IndexFlags : int32_t { Default = 0, Compressed = 1, Encrypted = 2 };

/// Where an entry lies and how it is stored. An encrypted entry is never decompressed.
struct PackageIndexInfo {
    int32_t Offset;
    int32_t Length;
    IndexFlags Flags;
    int32_t UncompressedLength;

    bool IsCompressed() const { return (static_cast<int32_t>(Flags) & 1) != 0; }
    bool IsEncrypted() const { return (static_cast<int32_t>(Flags) & 2) != 0; }
};

/// One file that holds many data files. Its index is read, and checked against the file, at construction.
class Package : public DataSource {
public:
    Ref<Stream> OpenRead(DataHandle handle) const override;
    Task<Bytes> ReadAllBytesAsync(DataHandle handle) const override;
    const Index& Entries() const override { return indexMap; }
    void Update() override {}

    /// A new stream over the whole package.
    virtual Ref<Stream> OpenReadFile() const = 0;

protected:
    explicit Package(std::string filename) : filename(std::move(filename)) {}

    void LoadIndex();

    const std::string filename;

private:
    List<PackageIndexInfo> indexInfos;
    Index indexMap;
};

/// A package anywhere on the device.
class FilePackage final : public Package {
public:
    explicit FilePackage(std::string filename);
    Ref<Stream> OpenReadFile() const override;
};

/// A package among the app's own files.
class AppFilesPackage final : public Package {
public:
    explicit AppFilesPackage(std::string filename);
    Ref<Stream> OpenReadFile() const override;
};

} // namespace Tamberlis::inline FileSystem
