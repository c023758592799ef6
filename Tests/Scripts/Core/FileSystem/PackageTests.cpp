/*
 * Builds package files in memory and reads them back through FilePackage and ArchiveMgr. Stored
 * prepares the bytes of one entry, WritePackage lays out header, entries and index, and the
 * fixture puts the result into a temporary folder. The tests then cover lookup across several
 * packages and loose files, scrambled streams read in pieces, windows onto a stream, and files
 * that are wrong or damaged.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "Scripts/Core/Extensions/StreamEx.h"
#include "Scripts/Core/FileSystem/ArchiveMgr.h"
#include "Scripts/Core/FileSystem/Package/EncryptedStream.h"
#include "Scripts/Core/FileSystem/Package/Package.h"
#include "Scripts/Core/FileSystem/Package/SimpleEncryption.h"
#include "Scripts/Core/FileSystem/Zstd.h"
#include "Tests/Support/Damage.h"
#include "Tests/Support/Finish.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Pack/AlignedWriter.h"

namespace Tamberlis {
namespace {

struct Entry {
    std::string Path;
    Bytes Content;
    // Bit 1 stands for compressed and bit 2 for scrambled content, as Stored applies them. With
    // both set, only the scrambling takes place.
    int Flags = 0;
    /// How many more bytes the index declares than the entry decodes to.
    int Overstated = 0;
};

// Gives the bytes as they lie in the file. The offset matters because the key of a scrambled entry
// is calculated from its position and length, so the entry must be written exactly there.
Bytes Stored(const Entry& entry, int32_t offset) {
    Bytes stored = entry.Content;
    if (entry.Flags & 2) {
        Encrypter(EncryptedStream::CalculateKey(offset, std::ssize(stored))).Decrypt(stored);
    } else if (entry.Flags & 1) {
        stored = Zstd::Compress(stored);
        // Compressed entries are stored without the leading magic number of Zstd, which the reader
        // has to do without.
        stored.erase(stored.begin(), stored.begin() + sizeof Zstd::MAGICNUMBER);
    }
    return stored;
}

// Lays out a whole package: header, entries one after another, then the compressed and encrypted
// index. The header is filled in last, since it needs the position and sizes of the index.
Bytes WritePackage(const std::vector<Entry>& entries) {
    const auto size = [](const Bytes& bytes) { return static_cast<int32_t>(bytes.size()); };
    // Room for the header is reserved first, so that the size of the file so far is the true
    // offset of the next entry.
    Bytes file(sizeof(PackageHeader));
    Pack::AlignedWriter index;
    index.WriteCount(entries.size());
    for (const Entry& entry : entries) {
        const Bytes stored = Stored(entry, size(file));
        index.WriteStruct(PackageIndexInfo{size(file), size(stored), IndexFlags(entry.Flags),
                                           size(entry.Content) + entry.Overstated});
        index.WriteString(entry.Path);
        Append(file, stored);
    }
    Bytes storedIndex = Zstd::Compress(index.Content());
    // Encrypts the index in place and returns the key, which the header has to carry for the
    // reader.
    const int32_t key = SimpleEncryption::Encrypt(storedIndex, 77);
    // The numbers -11 and 22 stand unencoded in the header, because the remaining fields are
    // encoded with them and can only be decoded once they are known.
    const auto encode = [](auto value) { return SimpleEncryption::EncodeInt(-11, 22, value); };
    // This must happen before the index is appended, as the size of the file is at this point the
    // offset of the index.
    const PackageHeader header{PackageHeader::MAGIC,
                               -11,
                               22,
                               encode(PackageFlags::Default),
                               encode(size(file)),
                               encode(size(storedIndex)),
                               encode(size(index.Content())),
                               encode(key)};
    std::memcpy(file.data(), &header, sizeof header);
    Append(file, storedIndex);
    return file;
}

// Byte n has the value n modulo 256, so a byte read from the wrong place shows up as a wrong
// value.
Bytes Counting(size_t length) {
    Bytes bytes(length);
    std::iota(bytes.begin(), bytes.end(), uint8_t());
    return bytes;
}

struct Packages : testing::Test {
    Packages() { AppFiles::SetRoot(Files.Path()); }

    // Reuses one file name, so each call replaces the package of the call before.
    FilePackage Open(const Bytes& file) const {
        Files.Write("some.pack", file);
        return FilePackage(Files / "some.pack");
    }

    TempFolder Files;
};

TEST_F(Packages, EveryKindOfEntryJoinsTheDataFilesBehindTheAppsOwn) {
    const std::vector<Entry> entries{{"plain", Counting(40)},     {"packed", Counting(3000), 1},
                                     {"long", Counting(3000), 2}, {"short", Counting(5), 2},
                                     {"both", Counting(600), 3},  {"empty", {}, 1}};
    Files.Write("inner.pack", WritePackage(entries));
    Files.Write("outer.pack", WritePackage({{"own", {1}}, {"outer", {2}}}));
    Files.Write("Own", Bytes{3});
    ArchiveMgr::LoadInnerPackage("inner.pack");
    ArchiveMgr::LoadExternPackage(Files / "outer.pack");
    for (const Entry& entry : entries)
        EXPECT_EQ(Finish(ArchiveMgr::ReadAllBytesAsync(entry.Path)), entry.Content) << entry.Path;
    EXPECT_EQ(StreamEx::ReadToEnd(*ArchiveMgr::OpenRead("outer")), Bytes{2});
    // The loose file Own is reached by its lower-case name and goes before the package entry own,
    // whose content is 1. Asking for it with a capital finds nothing.
    EXPECT_EQ(StreamEx::ReadToEnd(*ArchiveMgr::OpenRead("own")), Bytes{3});
    EXPECT_EQ(ArchiveMgr::OpenRead("Own"), nullptr);
    EXPECT_EQ(Finish(ArchiveMgr::ReadAllBytesAsync("none")), std::nullopt);
}

TEST_F(Packages, AScrambledEntryReadsAlikeInPiecesOfAnySize) {
    EXPECT_EQ(EncryptedStream::CalculateKey(1, 2), 9);
    // Swapping the arguments changes the key, so offset and length must not be mixed up.
    EXPECT_EQ(EncryptedStream::CalculateKey(2, 1), 11);
    // The package is a temporary that is gone after this statement, so the stream must be able to
    // outlive it.
    const auto stream = Open(WritePackage({{"a", Counting(1500), 2}})).OpenRead({0, 0});
    // Unscrambling has to follow the position in the entry and not the bounds of a read. With
    // pieces of 7, the 1500 bytes end in a read of only 2.
    for (size_t size : {1, 7, 1000}) {
        Bytes read, piece(size);
        stream->Seek(0);
        while (const size_t count = stream->Read(piece)) Append(read, ByteView(piece).first(count));
        EXPECT_EQ(read, Counting(1500));
    }
}

TEST_F(Packages, AWindowShowsNothingOutsideItself) {
    SubReadOnlyStream window(New<MemoryStream>(Counting(1000)), 100, 50);
    Bytes buffer(80);
    EXPECT_EQ(window.Seek(-10, SeekOrigin::End), 40);
    EXPECT_EQ(window.Read(buffer), 10u);
    // Position 40 in a window that begins at 100 is byte 140 of the underlying stream. Only 10 of
    // the 80 bytes asked for were left before the window's end.
    EXPECT_EQ(buffer[0], 140);
    // The position is now 50, so going back by 51 would lead to -1, in front of the window.
    EXPECT_THROW(window.Seek(-51, SeekOrigin::Current), IOError);
    EXPECT_THROW(window.Write(buffer), NotSupported);
    window.Dispose();
    EXPECT_THROW(window.Read(buffer), ObjectDisposed);
}

TEST_F(Packages, DamageIsNeverDeliveredAsSuccess) {
    EXPECT_THAT([&] { Open(Bytes(32)); }, testing::ThrowsMessage<Failure>("Wrong Magic"));
    EXPECT_THROW(Open(ToBytes("TMBP")), InvalidData);
    EXPECT_THROW(Open(WritePackage({{"a"}, {"a"}})), ArgumentError);
    // The entry decodes to one byte while the index declares six, and this is refused on opening,
    // before a caller gets any data.
    EXPECT_THROW(Open(WritePackage({{"a", {1}, 1, 5}})).OpenRead({0, 0}), InvalidData);
    EXPECT_THROW(Open(WritePackage({})).OpenRead({0, 0}), IndexOutOfRange);
    ReadEveryDamagedCopy(WritePackage({{"a", Counting(9), 1}, {"b", Counting(9), 2}}), [&](const Bytes& damaged) {
        const FilePackage package = Open(damaged);
        // Reading the entries to their end brings in damage to the contents as well as to the
        // header and index.
        for (const auto& [path, entry] : package.Entries()) StreamEx::ReadToEnd(*package.OpenRead({0, entry}));
    });
}

} // namespace

} // namespace Tamberlis
