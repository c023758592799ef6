/*
 * Loads the config tables and checks the values read, the errors reported for damaged files, and
 * the lookups built on top of the tables. One group of tests writes its own test table into a
 * temporary folder, cell by cell; the other reads the tables as they were packed. The tables are
 * shared by the whole program and a second load does not read a loaded one again, so Clear has to
 * come before a table is read anew.
 */
#include <gmock/gmock.h>

#include "Platform/Device/AppFiles.h"
#include "Platform/Device/Files.h"
#include "Scripts/Config/BookkeepingLabelConfig.h"
#include "Scripts/Config/CatsInventoryConfig.h"
#include "Scripts/Config/ConfigFunction.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/DialogueConfig.h"
#include "Scripts/Config/Reaction.h"
#include "Scripts/Config/ShopDecorationConfig.h"
#include "Scripts/Config/TestConfig.h"
#include "Scripts/Config/TipsConfig.h"
#include "Tests/Support/ConsoleLines.h"
#include "Tests/Support/Finish.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Pack/Job.h"

namespace Tamberlis {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Checked at compile time: the numbers behind these names must match the table, or the build
// stops.
static_assert(BookkeepingLabelConfig::bt1035 == 17 && BookkeepingLabelConfig::bt2008 == 45);
static_assert(DialogueConfig::g0001_40 == 40 && DialogueConfig::t0012_01 == 491);

// Runs the load to its end and lets its exception out. As a plain function it can also be handed
// to ThrowsMessage, which has to make the call itself.
void LoadTables() {
    Finish(ConfigManager::Load());
}

/// App files in which the test table holds the given cells.
struct ConfigFiles : testing::Test {
    // Works on a copy of the config folder, so that writing a damaged table leaves the packed
    // files alone.
    ConfigFiles() {
        std::filesystem::copy(AppFiles::Root() / "config", Folder.Path() / "config");
        AppFiles::SetRoot(Folder.Path());
    }

    // Packs the cells as the bytes of the test table, then clears the loaded tables, since the
    // next load would otherwise keep the old contents.
    void WriteTestTable(const std::vector<int32_t>& cells) {
        Bytes bytes;
        for (const int32_t cell : cells) Append(bytes, BytesOf(cell));
        Pack::Job(Folder.Path(), Folder.Path(), "", "").WriteConfig("TestConfig", bytes);
        ConfigManager::Clear();
    }

    // clang-format off
    const std::vector<int32_t> Sample = {
        2, 0, 0x62610002,                    // strings: "" and "ab"
        1, 1, 1,                             // string arrays
        1, 2, -1, 7,                         // int arrays
        1, 1, 99,                            // enum arrays
        1, 3, 4, 1,                          // StructA
        1, 5, 6, 0,                          // StructB
        1, 2, 0, 0,                          // StructB arrays
        1, 8,                                // TestField5
        1, 2, 1, -9, 0x3FC00000, 0, 0, 2, 0, 0, 0, // one row
        11, 0, 1, 0, 0, 2,                   // globals
    };
    // clang-format on
    TempFolder Folder;
};

TEST_F(ConfigFiles, EveryKindOfColumnIsReadFromTheFileLayout) {
    WriteTestTable(Sample);
    LoadTables();
    const TestConfig& row = TestConfig::At(TestConfig::Def);
    EXPECT_EQ(std::tie(row.Str, row.Int, row.Flo), std::tuple("ab", -9, 1.5f));
    EXPECT_THAT(row.StrA, ElementsAre("ab"));
    EXPECT_THAT(row.IntA, ElementsAre(-1, 7));
    EXPECT_EQ(row.EnumA, TestConfig::EnumAType::Test2);
    // 99 has no name in the enum and is still kept as it is.
    EXPECT_THAT(row.EnumB, ElementsAre(TestConfig::EnumBType{99}));
    EXPECT_EQ(row.StructA.C, "ab");
    // The array names entry 0 of StructB twice, so its second element has the same 6 as its first.
    EXPECT_EQ(row.StructB[1].B, 6);
    EXPECT_EQ(TestConfig::TestField5().A, 8u);
    EXPECT_EQ(TestConfig::TestField6(), TestConfig::TestField6Type::C);
    // The sample has one row, and GetConfig answers an id without a row with null.
    EXPECT_EQ(TestConfig::GetConfig(TestConfig::Alias::Abc), nullptr);
}

TEST_F(ConfigFiles, ADamagedTableFailsTheLoadWithItsNameAndPlaceWhileTheOthersLoad) {
    // Copies the sample and replaces one cell, counted from 0. Cell 0 is the number of strings,
    // cell 5 the string named by the first string array, cell 7 the length of the int array and
    // cell 29 the row's Str.
    const auto with = [&](size_t cell, int32_t value) {
        auto cells = Sample;
        cells.at(cell) = value;
        return cells;
    };
    const std::vector<int32_t> cutShort(Sample.begin(), Sample.end() - 1);
    // A negative count and a huge one are both reported as data that ends too early. Index 2 is
    // the first one outside a pool of 2.
    const std::pair<std::vector<int32_t>, const char*> cases[] = {
        {cutShort, "In the globals, column TestField6: the data ends too early."},
        {with(0, -1), "In the count of pool 1: the data ends too early."},
        {with(0, INT32_MAX), "In the count of pool 1: the data ends too early."},
        {with(7, INT32_MAX), "In entry 1 of pool 3: the data ends too early."},
        {with(5, 2), "In entry 1 of pool 2: it names index 2 of a pool of 2."},
        {with(29, -1), "In row 1 (Id 2), column Str: it names index -1 of a pool of 2."},
    };
    for (const auto& [cells, reason] : cases) {
        WriteTestTable(cells);
        EXPECT_THAT(LoadTables, testing::ThrowsMessage<InvalidData>(
                                    HasSubstr(std::string("Cannot load config/testconfig.bytes. ") + reason)));
        // The failure of one table must not keep the others from loading.
        EXPECT_GT(TipsConfig::Count(), 0);
    }
}

TEST(ConfigTables, LoadOnceUntilTheyAreCleared) {
    EXPECT_EQ(TipsConfig::GetConfig(1), nullptr);
    LoadTables();
    // A table without rows is a valid one.
    EXPECT_EQ(CatsInventoryConfig::Count(), 0);
    // The second load meets rows that are already there. The first table to fail is the one
    // thrown, and the others are found in the error log.
    EXPECT_THAT(LoadTables, testing::ThrowsMessage<InvalidData>(HasSubstr("activityconfig.bytes. Duplicate id")));
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("tipsconfig.bytes")));
    ConfigManager::Clear();
    EXPECT_EQ(TipsConfig::Count(), 0);
    // Clear removes the rows, while this global value can still be read.
    EXPECT_EQ(ShopItemsConfig::MiaoMoney(), 1000001u);
    LoadTables();
    EXPECT_EQ(TipsConfig::At(101).Type, TipsConfig::TypeType::UI);
}

TEST(ConfigTables, ThePackedSampleComesBackAsItWasWritten) {
    LoadTables();
    const TestConfig& row = TestConfig::At(TestConfig::Abc);
    EXPECT_EQ(std::tie(row.Str, row.Int, row.Flo), std::tuple("小鱼干", -7, 1.5f));
    EXPECT_THAT(row.StrA, ElementsAre("a", "小鱼干"));
    EXPECT_THAT(row.EnumB, ElementsAre(TestConfig::EnumBType::Test, TestConfig::EnumBType::Test2));
    EXPECT_EQ(row.StructB[1].C, "a");
    EXPECT_EQ(TestConfig::At(2).StructA.C, "");
    // Above 2147483647, the largest signed 32-bit number, so the column has to be read as
    // unsigned.
    EXPECT_EQ(TestConfig::TestField1(), 4000000000u);
}

// The first digit of an id is its kind: 1001001 belongs to 1 and 90010101 to 9. For clothes, the
// id of the set that ends in 01 is the key, and the pieces from 02 on are the values.
TEST(ConfigTables, ShopIdsAreGroupedByKindAndSet) {
    LoadTables();
    EXPECT_THAT(ConfigFunction::typeListInfo().Keys(), ElementsAre(1, 2, 3, 7, 8, 9));
    EXPECT_EQ(ConfigFunction::typeListInfo().At(1).front(), 1001001u);
    EXPECT_THAT(ConfigFunction::typeListInfo().At(9), ElementsAre(90010101, 90020101, 90030101));
    EXPECT_THAT(ConfigFunction::clothesInfo().At(80030101), ElementsAre(80030102, 80030103, 80030104));
    EXPECT_THAT(ConfigFunction::bgInfo().Values(),
                ElementsAre(testing::SizeIs(29), testing::SizeIs(23), testing::SizeIs(17)));
}

TEST(ConfigTables, ThePartsThatTheTutorialPlacesDoNotReplaceEachOther) {
    LoadTables();
    std::set<ShopDecorationConfig::PartsTypoType> slots;
    for (const uint32_t part : {201, 301, 401, 501, 502, 503, 601, 701, 801, 901}) {
        // insert reports false when the slot is already taken, which means that two parts, such as
        // 90010501 and 90010502, would share one slot.
        EXPECT_TRUE(slots.insert(ShopDecorationConfig::At(90010000 + part).PartsTypo).second) << part;
    }
}

TEST(ConfigTables, AWishOutranksATasteAndWithoutACatEverythingIsNormal) {
    LoadTables();
    const ShopCatsConfig& cat = ShopCatsConfig::At(700101);
    const ShopItemsConfig& disliked = ShopItemsConfig::At(cat.Dislikes[0]);
    // The same item is asked for three times: with no wish it gets the dislike, with its own id as
    // the wish the special reaction, and with a null cat the normal one.
    EXPECT_EQ(Reaction::To(disliked, &cat, "").Spine, disliked.Dislike_Spine);
    EXPECT_EQ(Reaction::To(disliked, &cat, std::to_string(disliked.Id)).Drop, disliked.Special_Drop);
    EXPECT_EQ(Reaction::To(disliked, nullptr, "").Kind, Taste::Normal);
}

} // namespace

} // namespace Tamberlis
