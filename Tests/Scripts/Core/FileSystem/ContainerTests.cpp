/*
 * Checks the binary containers for configuration tables, compressed data, the bundle manifest and
 * asset bundles. The pack tools write the bytes and the runtime readers take them apart, so writer
 * and reader are held to one layout. Valid input comes first, then headers, lengths and endings
 * that contradict the data. The last test feeds systematically damaged copies of each container to
 * its reader.
 */
#include <gmock/gmock.h>

#include "Platform/Assets/AssetBundle.h"
#include "Platform/Device/AppFiles.h"
#include "Scripts/Core/FileSystem/BundleManifest.h"
#include "Scripts/Core/FileSystem/ConfigLoader.h"
#include "Scripts/Core/FileSystem/Zstd.h"
#include "Tests/Support/Damage.h"
#include "Tests/Support/Finish.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Pack/AlignedWriter.h"
#include "Tools/Pack/Containers.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

// One value of several kinds, whose sizes exercise the padding to four bytes. ConfigContainer
// reads them back in this order, and DamagedFiles uses the same bytes.
Bytes Table() {
    Pack::AlignedWriter writer;
    writer.WriteString("");
    writer.WriteString("猫");
    writer.WriteInt(2);
    writer.WriteLong(-5);
    writer.WriteFloat(1.5f);
    return writer.Content();
}

TEST(ConfigContainer, GivesTheTablesValuesAndNothingBeyond) {
    const TempFolder files;
    files.Write("config/a.bytes", Pack::EncodeConfigContainer(Table()));
    AppFiles::SetRoot(files.Path());
    const auto table = Finish(ConfigLoader::LoadConfigBytesAsync("config/a.bytes"));
    // The empty text takes its length field alone. The other has three bytes in UTF-8, and 4 + 3
    // is padded to 8.
    EXPECT_EQ(Table().size(), 4 + 8 + 4 + 8 + 4u);
    EXPECT_EQ(table->ReadString(), "");
    EXPECT_EQ(table->ReadString(), "猫");
    // The value was written as the integer 2, so anything other than zero has to count as true.
    EXPECT_TRUE(table->ReadBool());
    EXPECT_EQ(table->ReadLong(), -5);
    // Only the four bytes of the float are left. The failed read must not consume them, since the
    // float is read next.
    EXPECT_THROW(table->ReadULong(), InvalidData);
    EXPECT_EQ(table->ReadFloat(), 1.5f);
    EXPECT_THROW(Finish(ConfigLoader::LoadConfigBytesAsync("config/b.bytes")), IOError);
}

TEST(ConfigContainer, RefusesAHeaderThatCannotBeTrue) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes, at which a plain C string would end. A header with
    // length zero and no content is valid.
    EXPECT_NO_THROW(ConfigLoader::Decode(ToBytes("TMBC\0\0\0\0"sv)));
    // The first file is seven bytes long and is refused for its size before its magic is looked
    // at. The eight-byte one gets as far as the magic. The other three have the right magic but
    // declare lengths that the empty content cannot satisfy, one of them negative and one the
    // largest int32_t.
    for (const auto& [file, message] : {std::pair{"XXXX\0\0\0"sv, "Invalid Config Binary"},
                                        {"XXXX\0\0\0\0"sv, "Invalid Config Magic"},
                                        {"TMBC\5\0\0\0"sv, "Invalid Config Binary"},
                                        {"TMBC\xFF\xFF\xFF\xFF"sv, "Invalid Config Binary"},
                                        {"TMBC\xFF\xFF\xFF\x7F"sv, "Invalid Config Binary"}}) {
        EXPECT_THAT([&] { ConfigLoader::Decode(ToBytes(file)); }, ThrowsMessage<Failure>(testing::StrEq(message)));
    }
    EXPECT_THROW(ConfigBinary(Bytes(70000, 0xFF)).ReadString(), InvalidData);
}

TEST(Zstd, SizedFormsCutOrPadAndOthersNoticeAnEarlyEnd) {
    const Bytes plain(100000, 7);
    Bytes frame = Zstd::Compress(plain);
    EXPECT_EQ(Finish(Zstd::DecompressAsync(New<MemoryStream>(frame), false)), plain);
    // A requested size cuts the result to two bytes, although the frame holds 100000.
    EXPECT_EQ(Zstd::Decompress(frame, 2), (Bytes{7, 7}));
    const Bytes tiny = Zstd::Compress(Bytes{1});
    // The frame is passed without its first four bytes, and its single byte of content is filled
    // up with zeros to the three asked for.
    EXPECT_EQ(Finish(Zstd::DecompressAsync(New<MemoryStream>(Bytes(tiny.begin() + 4, tiny.end())), 3, true, true)),
              (Bytes{1, 0, 0}));
    frame.pop_back();
    // No size is given here, so the missing last byte has to surface as an error and not as
    // shorter output.
    EXPECT_THROW(Zstd::Decompress(frame), InvalidData);
}

TEST(BundleManifest, ReadsTheDocumentedLayout) {
    const Bytes stored{2, 0, 0, 0, 1, 0, 'a', 0, 2, 0, 'b', 'c', 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(Pack::EncodeManifest({{"a", {"bc"}}}), stored);
    EXPECT_THAT(BundleManifest::Parse(stored).GetAllDependencies("a"), ElementsAre("bc"));
    // A bundle that appears only as a dependency of another has an empty list, and asking for it
    // is no error.
    EXPECT_THAT(BundleManifest::Parse(stored).GetAllDependencies("bc"), ElementsAre());
    EXPECT_THROW(BundleManifest::Parse(Bytes{0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}), InvalidData);
}

TEST(DamagedFiles, GiveAFailureOrAValue) {
    ReadEveryDamagedCopy(Pack::EncodeConfigContainer(Table()), ConfigLoader::Decode);
    ReadEveryDamagedCopy(Pack::EncodeManifest({{"a", {"b", "c"}}, {"b", {"c"}}}), BundleManifest::Parse);
    // Unlike the two readers above, this one reports damage by returning null, so the result
    // itself is checked for each copy.
    ReadEveryDamagedCopy(AssetBundle::Encode({"a.bundle", "text", {1, 2}, {"b.bundle"}}),
                         [](const Bytes& damaged) { EXPECT_EQ(AssetBundle::LoadFromMemory(damaged), nullptr); });
}

} // namespace

} // namespace Tamberlis
