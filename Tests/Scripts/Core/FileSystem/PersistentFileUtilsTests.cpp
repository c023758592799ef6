/*
 * Tests the binary format for saved objects, whose classes list their fields by name in
 * SavedFields. Saving writes a key calculated from each name ahead of the value, and loading uses
 * the keys to find the field again. The tests fix the exact bytes, the round trip of many field
 * types, the limits on lengths and nulls, and what remains in an object when loading breaks off.
 */
#include <gmock/gmock.h>

#include "Platform/Base/OrderedMap.h"
#include "Platform/Scene/Space.h"
#include "Scripts/Core/FileSystem/PersistentFileUtils.h"
#include "Tests/Support/ConsoleLines.h"
#include "Tests/Support/Damage.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Holds a single field of any type under the name x, which lets a test look at the format of one
// type at a time.
template <class T>
struct One {
    T x{};
    static constexpr auto SavedFields() { return std::tuple{SavedField{"x", &One::x}}; }
};

enum class Mood { Calm, Cross = -4 };

struct Everything {
    bool Flag = false;
    uint64_t Big = 0;
    std::optional<std::string> Text;
    Vector3 Place;
    Quaternion Turn;
    Mood Temper = Mood::Calm;
    Bytes Blob;
    Ref<List<One<double>>> Records;
    OrderedMap<std::string, List<bool>> Map;
    // Listed under the name x with false as its last argument: it is left out on saving but is
    // still filled on loading if the data contains it.
    int32_t Hidden = 0;

    static constexpr auto SavedFields() {
        using E = Everything;
        return std::tuple{SavedField{"Flag", &E::Flag}, SavedField{"Big", &E::Big},
                          SavedField{"Text", &E::Text}, SavedField{"Place", &E::Place},
                          SavedField{"Turn", &E::Turn}, SavedField{"Temper", &E::Temper},
                          SavedField{"Blob", &E::Blob}, SavedField{"Records", &E::Records},
                          SavedField{"Map", &E::Map},   SavedField{"x", &E::Hidden, false}};
    }
};

// The values differ from the defaults of Everything where possible, so that a field skipped by the
// round trip is noticed. The map's keys are deliberately out of alphabetical order.
Everything Filled() {
    return {true,
            UINT64_MAX,
            "猫",
            {1, 2, 3},
            {},
            Mood::Cross,
            {9, 8},
            New<List<One<double>>>(2, One{0.5}),
            {{"b", {true}}, {"a", {}}},
            3};
}

template <class T>
Bytes Save(const T& object) {
    return PersistentFileUtils::SaveToBytesBinary(object);
}

TEST(SaveFormat, WritesTheDocumentedBytes) {
    EXPECT_EQ(Save(One{7}), (Bytes{0x54, 0x4D, 0x42, 0x42, 1, 0x78, 0, 0, 0, 7, 0, 0, 0}));
    EXPECT_EQ(Save(One{Bytes{5}}), (Bytes{0x54, 0x4D, 0x42, 0x42, 1, 0x78, 0, 0, 0, 1, 0, 5}));
    // A text without a value is saved like an empty one, so the difference is lost in the saved
    // bytes.
    EXPECT_EQ(Save(One<std::optional<std::string>>()), Save(One<std::string>()));
    // The hash multiplies by 131 and adds the next character: 97 * 131 + 98 = 12805.
    EXPECT_EQ(PersistentFileUtils::BKDRHash("ab"), 12805u);
}

TEST(SaveFormat, LoadsWhatItSavedIntoTheSameList) {
    // The list starts with five records while the data has two. Loading has to fill this same
    // object and shrink it, so that others who hold it see the new contents.
    Everything loaded{.Records = New<List<One<double>>>(5)};
    const auto records = loaded.Records;
    ASSERT_TRUE(PersistentFileUtils::LoadFromBytesBinary(loaded, Save(Filled())));
    EXPECT_EQ(Save(loaded), Save(Filled()));
    EXPECT_TRUE(loaded.Text == "猫" && loaded.Temper == Mood::Cross && loaded.Records == records &&
                records->back().x == 0.5);
    EXPECT_THAT(loaded.Map.Keys(), ElementsAre("b", "a"));
    EXPECT_EQ(loaded.Hidden, 0);
    // Bytes saved from another class load as well, since fields are matched by the key of their
    // name and not by class.
    EXPECT_TRUE(PersistentFileUtils::LoadFromBytesBinary(loaded, Save(One{7})) && loaded.Hidden == 7);
}

// The code of š is 353, which cut to eight bits is 97, the code of a. The two names get the same
// key, and loading could not tell the fields apart.
struct Colliding {
    int32_t A, B;
    static constexpr auto SavedFields() {
        return std::tuple{SavedField{"a", &Colliding::A}, SavedField{"š", &Colliding::B}};
    }
};

TEST(SaveFormat, RefusesWhatItCannotHold) {
    EXPECT_NO_THROW(Save(One{std::string(255, 'a')}));
    // A text may have at most 255 bytes and a list at most 255 items, while a byte array may go up
    // to 65535.
    EXPECT_THROW(Save(One{std::string(256, 'a')}), OverflowError);
    EXPECT_THROW(Save(One{List<int32_t>(256)}), OverflowError);
    EXPECT_THROW(Save(One{Bytes(65536)}), OverflowError);
    EXPECT_THROW(Save(One<Ref<One<bool>>>()), NullReference);
    // Inside a list a missing text is refused, although as a field of its own it is saved as
    // empty.
    EXPECT_THROW(Save(One{List<std::optional<std::string>>(1)}), NullReference);
    EXPECT_THAT([] { Save(Colliding()); },
                testing::ThrowsMessage<Failure>(HasSubstr("存在键的hash冲突，键名为a和š，请修改名称！")));
}

TEST(SaveFormat, ForeignBytesFailSilentlyAndDamagedOnesKeepWhatWasRead) {
    Everything loaded;
    for (const char* foreign : {"TMB", "TMBC"})
        EXPECT_FALSE(PersistentFileUtils::LoadFromBytesBinary(loaded, AsBytes(foreign)));
    Bytes unknownSecondField = Save(Filled());
    // Nine bytes precede the value of the first field, and that value, a bool, takes one more.
    // Byte 10 therefore belongs to the key of the second field, which no longer matches any name.
    ++unknownSecondField[10];
    EXPECT_FALSE(PersistentFileUtils::LoadFromBytesBinary(loaded, unknownSecondField));
    // Fields read before the failure keep their new values, and those after it are untouched, so a
    // failed load can leave an object half filled.
    EXPECT_TRUE(loaded.Flag && loaded.Big == 0);
    // A single error is found here, which shows that the two foreign inputs above were turned down
    // without a message.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LoadOnBytes Failed: ")));

    ReadEveryDamagedCopy(Save(Filled()),
                         [&](const Bytes& damaged) { PersistentFileUtils::LoadFromBytesBinary(loaded, damaged); });
    // Collects the messages that the damaged copies caused, so that they are not left over for a
    // later check.
    TakeErrors();
}

} // namespace

} // namespace Tamberlis
