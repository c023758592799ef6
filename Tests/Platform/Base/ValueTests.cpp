/*
 * Pins down the base value types: boxed objects, delegates, ordered maps, numbers, text and dates.
 * Each test works alone on plain values, except that the date test relies on the UTC+8 zone set
 * before each test.
 */
#include <gmock/gmock.h>

#include "Platform/Base/Clock.h"
#include "Platform/Base/Delegate.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/OrderedMap.h"
#include "Platform/Base/Parse.h"

namespace Tamberlis {
namespace {

struct Animal : Shareable {};
struct Cat : Animal {};
struct Counter : Tracked {
    void Add() { ++Count; }
    void Subtract() { --Count; }
    int Count = 0;
};

TEST(Objects, KindsAreExactAndClassesCastToTheirBases) {
    // An int is not converted to unsigned; the exact kind must be asked for.
    EXPECT_THROW(Object(1).As<unsigned>(), InvalidCast);
    EXPECT_THROW(Object().As<std::string>(), NullReference);
    EXPECT_FALSE(Object("") == Object());
    EXPECT_TRUE(Object("a") == Object(std::string("a")));
    EXPECT_TRUE(Object(New<Cat>()).Is<Ref<Animal>>());
    EXPECT_THROW(Object(New<Animal>()).As<Ref<Cat>>(), InvalidCast);
    EXPECT_THROW(*Object().As<Ref<Cat>>(), NullReference);
}

TEST(Delegates, CompareByTargetAndMethodAndOutliveTheirTarget) {
    auto counter = std::make_unique<Counter>();
    Counter other;
    const Delegate<void()> add(counter.get(), &Counter::Add);
    EXPECT_TRUE(add == Delegate<void()>(counter.get(), &Counter::Add));
    EXPECT_FALSE(add == Delegate<void()>(counter.get(), &Counter::Subtract));
    EXPECT_FALSE(add == Delegate<void()>(&other, &Counter::Add));
    counter.reset();
    // The target is gone, so the call must do nothing instead of touching it.
    add();
}

TEST(OrderedMaps, KeepTheOrderOfInsertionThroughCopies) {
    OrderedMap<int, int> map{{3, 0}, {1, 0}, {2, 0}};
    map.Remove(3);
    // A key that was removed and added again goes to the end, hence 1, 2, 3.
    map[3] = 1;
    const auto copy = map;
    map.clear();
    EXPECT_THAT(copy.Keys(), testing::ElementsAre(1, 2, 3));
    EXPECT_THROW(copy.At(4), KeyNotFound);
}

TEST(Numbers, AreWrittenByPattern) {
    // Halves round away from zero by their decimal text: 2.675 gives 2.68 although its binary
    // value lies slightly below. A result that rounds to zero loses its minus sign.
    const std::tuple<double, const char*, const char*> cases[] = {
        {2.675, "0.00", "2.68"},      {-0.004, "0.00", "0.00"}, {-0.005, "0.00", "-0.01"}, {999.995, "0.00", "1000.00"},
        {0.0004, "F2", "0.00"},       {0.5, "0", "1"},          {12.5, "0.##", "12.5"},    {0.125, "0.00%", "12.50%"},
        {1234567, "N0", "1,234,567"}, {5, "00", "05"},          {0.1 + 0.2, "", "0.3"},    {1e15, "", "1E+15"},
        {0.00001, "", "1E-05"},       {-0.0, "", "0"},          {0, "0.00%", "0.00%"}};
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text) << value;
    EXPECT_EQ(ToText(0.1f), "0.1");
    // Doubled braces print one brace, and inserted text is not read as a pattern again.
    EXPECT_EQ(Format("{1:D2}{{{0}}}", "{0}", 7), "07{{0}}");
    EXPECT_THROW(Format("{1}", 0), FormatError);
    // Here halves go to the even neighbour, unlike in the patterns above.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(Numbers, AreParsedStrictly) {
    EXPECT_EQ(TryParse<double>(" +12.5 "), 12.5);
    for (const char* text : {"", "12a", "1e999", "nan", "inf", "+-1", "."})
        EXPECT_FALSE(TryParse<double>(text)) << text;
    EXPECT_FALSE(TryParse<unsigned>("-1"));
    // One more than the largest int.
    EXPECT_THROW(Parse<int>("2147483648"), OverflowError);
}

TEST(Texts, CountUtf16UnitsAndNeverSplitACharacter) {
    // The bowl takes two UTF-16 units, so the length is 4, and a cut at 3 drops it whole.
    EXPECT_EQ(Text::Length("午饭🍜"), 4);
    EXPECT_EQ(Text::Left("午饭🍜", 3), "午饭");
    EXPECT_EQ(Text::FromUtf16(Text::ToUtf16("é午🍜\xff")), "é午🍜\uFFFD");
}

TEST(DateTimes, ConvertBetweenZonesCalendarsAndText) {
    // Noon is read as local time, so this is 04:00 UTC.
    EXPECT_EQ(DateTime(2024, 3, 15, 12).ToUnixSeconds(), 1710475200);
    EXPECT_EQ(DateTime::FromUnixSeconds(1709249400).ToLocalTime().ToString("yyyy/M/d HH:mm dddd"),
              "2024/3/1 07:30 星期五");
    // The day is cut to the month's length, 29 in a leap year.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime::FromUnixSeconds(DateTime().ToUnixSeconds()), DateTime());
    EXPECT_EQ(DateTime::TryParse("2024/5/20"), DateTime(2024, 5, 20));
    EXPECT_FALSE(DateTime::TryParseExact("20230229", "yyyyMMdd"));
    // The default date is the earliest one, so nothing comes before it.
    EXPECT_THROW(DateTime().AddDays(-1), ArgumentOutOfRange);
}

} // namespace
} // namespace Tamberlis
