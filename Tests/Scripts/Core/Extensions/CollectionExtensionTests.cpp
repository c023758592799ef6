/*
 * Covers the helper functions for arrays, maps, sets, lists, enumerations, texts and streams,
 * mostly at their edges: null, absent keys, last elements and short input. The helpers are static
 * and keep their results in the containers passed to them or in what they return. Map helpers are
 * run through one template so that the standard map and the insertion-ordered one are held to the
 * same behaviour.
 */
#include <gmock/gmock.h>

#include "Platform/Base/OrderedMap.h"
#include "Scripts/Core/Extensions/ArrayEx.h"
#include "Scripts/Core/Extensions/DictionaryEx.h"
#include "Scripts/Core/Extensions/EnumEx.h"
#include "Scripts/Core/Extensions/HashSetEx.h"
#include "Scripts/Core/Extensions/LinqEx.h"
#include "Scripts/Core/Extensions/ListEx.h"
#include "Scripts/Core/Extensions/StreamEx.h"
#include "Scripts/Core/Extensions/StringEx.h"
#include "Tests/Support/Finish.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Extensions, FrozenArraysAreChangedByCopying) {
    const FrozenArray<int> one = ArrayEx::Add<int>(nullptr, 1);
    const FrozenArray<int> three = ArrayEx::Add(ArrayEx::Add(one, 2), 1);
    // Only the first match goes, so {1, 2, 1} becomes {2, 1}, and the source array stays as it
    // was.
    EXPECT_THAT(*ArrayEx::Remove(three, 1), ElementsAre(2, 1));
    EXPECT_THAT(*three, ElementsAre(1, 2, 1));
    // Without a match the very same array comes back, which lets a caller tell by comparing
    // pointers that nothing changed.
    EXPECT_EQ(ArrayEx::Remove(three, 7), three);
    // An array that loses its last element becomes null, the same form from which Add starts
    // above. Contains, however, does not accept null.
    EXPECT_EQ(ArrayEx::Remove(one, 1), nullptr);
    EXPECT_TRUE(ArrayEx::Contains(three, 2) && ArrayEx::Contains(*three, 2));
    EXPECT_THROW(ArrayEx::Contains(FrozenArray<int>(), 1), ArgumentNull);
}

template <class Map>
void ExpectListsByKey() {
    Map map;
    DictionaryEx::AddKeyListValue(map, 1, 5);
    EXPECT_FALSE(DictionaryEx::SetDefaultIfNotExists(map, 1, {9}));
    DictionaryEx::RemoveKeyListValue(map, 1, 6);
    // Removing from a key that does not exist must not create it, as the comparison below would
    // then show a key 2 with an empty list.
    DictionaryEx::RemoveKeyListValue(map, 2, 5);
    EXPECT_THAT(LinqEx::ToSortedDictionary(map), ElementsAre(Pair(1, ElementsAre(5))));
    // The key disappears together with its last value, which is why the lookup below falls back to
    // {7} instead of finding an empty list.
    DictionaryEx::RemoveKeyListValue(map, 1, 5);
    EXPECT_THAT(DictionaryEx::GetValueOrDefault(map, 1, {7}), ElementsAre(7));
}

TEST(Extensions, MapsOfEitherKindHoldCollections) {
    ExpectListsByKey<std::map<int, List<int>>>();
    ExpectListsByKey<OrderedMap<int, List<int>>>();
    std::map<int, std::set<int>> sets;
    DictionaryEx::AddKeyHashSetValue(sets, 1, 2);
    // The set is changed through the returned reference. It held 2 from the line before, and
    // adding {3, 2} leaves {2, 3}.
    HashSetEx::AddRange(DictionaryEx::GetExistValueOrCreate(sets, 1), LinqEx::ToHashSet(List<int>{3, 2, 3}));
    EXPECT_EQ(sets[1], LinqEx::ToSortedSet(List<int>{3, 2}));
    std::map<int, std::map<int, int>> maps;
    for (int value : {3, 4}) DictionaryEx::AddKeyDictSetValue(maps, 1, 2, value);
    EXPECT_EQ(maps[1][2], 4);
}

TEST(Extensions, ListsEnumerationsAndTexts) {
    List<int> list{4};
    ListEx::Resize(list, 3, 7);
    // The list is {4, 7, 7} by now, so the first item above 4 is at index 1.
    EXPECT_EQ(ListEx::IndexOf(list, [](int item) { return item > 4; }), 1);
    EXPECT_THROW(ListEx::Resize(list, -1), ArgumentError);

    enum class Narrow : int32_t { Minus = -1 };
    enum class Wide : int64_t { Minus = -1 };
    EXPECT_EQ(EnumEx::ToUInt32(Narrow::Minus), UINT32_MAX);
    // A 32-bit -1 is taken over bit by bit, but a 64-bit -1 does not fit into 32 bits and must not
    // be cut silently.
    EXPECT_THROW(EnumEx::ToUInt32(Wide::Minus), OverflowError);

    EXPECT_THAT(StringEx::Split(StringEx::Format("{0},,{1}", "a", 2), ',', SplitOptions::DropEmpty),
                ElementsAre("a", "2"));
    EXPECT_TRUE(StringEx::Contains("Kibo", "KI", LetterCase::Ignored) &&
                !StringEx::Contains("Kibo", "KI", LetterCase::Exact));
}

TEST(Extensions, StreamsAreReadToTheirEndWhetherOrNotTheySeek) {
    struct Pipe : MemoryStream {
        using MemoryStream::MemoryStream;
        bool CanSeek() const override { return false; }
    };
    EXPECT_EQ(Finish(StreamEx::ReadToEndAsync(New<Pipe>(Bytes(5000, 7)))), Bytes(5000, 7));

    MemoryStream stream;
    StreamEx::Write(stream, 1);
    EXPECT_EQ(stream.Content(), (Bytes{1, 0, 0, 0}));
    // Writing left the position at the end, so nothing remains to be read until the stream is
    // moved back.
    EXPECT_EQ(StreamEx::ReadToEnd(stream), Bytes());
    stream.Seek(0);
    EXPECT_EQ(StreamEx::ReadStruct<int16_t>(stream), 1);
    // Two of the four bytes were consumed by the int16_t, and the two left are too few for an
    // int32_t.
    EXPECT_THROW(StreamEx::ReadStruct<int32_t>(stream), InvalidData);
}

} // namespace

} // namespace Tamberlis
