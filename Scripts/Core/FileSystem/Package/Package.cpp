/*
 * Reads package files: a header leads to an encrypted and compressed index, and the index leads to
 * the entries. LoadIndex fills the entry list once, during construction, so a package with a
 * damaged index never comes into being. After that each read opens the file anew and picks its
 * entry by the handle's node number, so reads do not share a position.
 */
#include "Scripts/Core/FileSystem/Package/Package.h"

#include "Platform/Device/AppFiles.h"
#include "Platform/Tasks/ThreadPool.h"
#include "Scripts/Core/Extensions/DictionaryEx.h"
#include "Scripts/Core/Extensions/StreamEx.h"
#include "Scripts/Core/FileSystem/AlignedUnsafeMemoryStreamReader.h"
#include "Scripts/Core/FileSystem/Package/EncryptedStream.h"
#include "Scripts/Core/FileSystem/Package/SimpleEncryption.h"
#include "Scripts/Core/FileSystem/Zstd.h"

namespace Tamberlis::inline FileSystem {
namespace {

// The end may touch the file's end: in a file of 100 bytes, offset 90 with length 10 passes and
// with length 11 throws.
void CheckRange(const Stream& file, int64_t offset, int64_t length) {
    if (offset < 0 || length < 0 || offset + length > file.Length()) {
        throw InvalidData("The package points outside its file.");
    }
}

Bytes DecompressExactly(ByteView frame, int32_t length, bool magicless) {
    // A negative length is capped to 0 here and then fails the comparison, since no size equals
    // it.
    Bytes bytes = Zstd::DecompressAtMost(frame, static_cast<size_t>(std::max(length, 0)), magicless);
    if (std::ssize(bytes) != length) throw InvalidData("The package holds fewer bytes than it declares.");
    return bytes;
}

Bytes ReadIndex(const Ref<Stream>& file) {
    auto header = StreamEx::ReadStruct<PackageHeader>(*file);
    if (header.Magic != PackageHeader::MAGIC) throw Failure("Wrong Magic");
    // The header's number fields are stored encoded, and its own two keys decode them.
    auto decode = [&](int32_t field) { return SimpleEncryption::DecodeInt(header.Key1, header.Key2, field); };

    CheckRange(*file, decode(header.IndexOffset), decode(header.IndexCompressedLength));
    // The last argument leaves the file open, because LoadIndex still checks the entries against
    // its length.
    SubReadOnlyStream window(file, decode(header.IndexOffset), decode(header.IndexCompressedLength), true);
    Bytes stored = StreamEx::ReadToEnd(window);
    // Decryption must come first, as the compressed frame is what was encrypted.
    SimpleEncryption::Decrypt(stored, decode(header.IndexEncryptionKey));
    return DecompressExactly(stored, decode(header.IndexRawLength), false);
}

Ref<Stream> OpenEntry(Ref<Stream> file, const PackageIndexInfo& info) {
    if (info.IsEncrypted()) return New<EncryptedStream>(file, info.Offset, info.Length);
    auto window = New<SubReadOnlyStream>(file, info.Offset, info.Length);
    if (!info.IsCompressed()) return window;
    // Compressed entries are unpacked whole into memory, from frames without the magic number; the
    // other kinds are read through a window on the file.
    return New<MemoryStream>(DecompressExactly(StreamEx::ReadToEnd(*window), info.UncompressedLength, true));
}

} // namespace

void Package::LoadIndex() {
    Ref<Stream> file = OpenReadFile();
    const Bytes index = ReadIndex(file);
    AlignedUnsafeMemoryStreamReader reader(index);
    for (size_t left = reader.ReadCount(); left > 0; --left) {
        auto info = reader.ReadStruct<PackageIndexInfo>();
        CheckRange(*file, info.Offset, info.Length);
        // Each record holds the fixed-size info and then the path. The entry number is the
        // position at which the info is stored next.
        DictionaryEx::Add(indexMap, reader.ReadString(), static_cast<int32_t>(indexInfos.size()));
        indexInfos.push_back(info);
    }
}

Ref<Stream> Package::OpenRead(DataHandle handle) const {
    return OpenEntry(OpenReadFile(), indexInfos[handle.NodeHandle()]);
}

Task<Bytes> Package::ReadAllBytesAsync(DataHandle handle) const {
    // The file and the info are captured by value, so the work on the pool does not touch the
    // package itself.
    co_return co_await RunOnPool([file = OpenReadFile(), info = indexInfos[handle.NodeHandle()]] {
        return StreamEx::ReadToEnd(*OpenEntry(file, info));
    });
}

FilePackage::FilePackage(std::string filename) : Package(std::move(filename)) {
    // Called here and not in the base constructor, where the virtual OpenReadFile would not yet
    // reach this class's version.
    LoadIndex();
}

Ref<Stream> FilePackage::OpenReadFile() const {
    return New<FileStream>(filename);
}

AppFilesPackage::AppFilesPackage(std::string filename) : Package(std::move(filename)) {
    LoadIndex();
}

Ref<Stream> AppFilesPackage::OpenReadFile() const {
    // The package is itself one of the app's files, whereas FilePackage opens its name as an
    // ordinary file.
    return AppFiles::OpenRead(filename);
}

} // namespace Tamberlis::inline FileSystem
