/*
 * Checks the MD5 and Base64 helpers against fixed results.
 */
#include <gmock/gmock.h>

#include "Platform/Base/Base64.h"
#include "Platform/Base/Md5.h"

namespace Tamberlis {
namespace {

TEST(Encodings, Md5MatchesKnownDigestsAcrossBlockBoundaries) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // 56 bytes plus the end mark and eight length bytes make 65, which spills into a second
    // 64-byte block.
    EXPECT_EQ(Md5Hex(std::string(56, 'a')), "3b0c8ac703f828b04c6c197006d17218");
}

TEST(Encodings, Base64RoundTripsAndRefusesOtherText) {
    EXPECT_EQ(ToBase64(AsBytes("TMBB")), "VE1CQg==");
    EXPECT_EQ(FromBase64("VE1C\nQg=="), ToBytes("TMBB"));
    EXPECT_EQ(FromBase64(""), Bytes());
    // Missing padding, a foreign character and a lone letter are refused; line breaks are not.
    for (const char* text : {"VE1CQg", "VE1C!", "V"}) EXPECT_FALSE(FromBase64(text)) << text;
}

} // namespace

} // namespace Tamberlis
