/*
 * Fixes the JSON form of the data sets in both directions. Read and Write use the same kind of
 * settings, so that a test can compare exact text, or read a text and check what became of its
 * members. The last tests cover the factory that makes empty sets and the parsing of award lists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Scripts/Core/Utils/UnixTimeConverter.h"
#include "Scripts/Data/Awards.h"
#include "Scripts/Data/DataSetFactory.h"
#include "Scripts/Data/DataSetJson.h"
#include "Scripts/Data/Dreams.h"
#include "Scripts/Data/MyUser.h"
#include "Scripts/Data/Pets.h"
#include "Scripts/Data/Shop.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

template <class T>
Ref<T> Read(std::string_view text) {
    return FromJson<Ref<T>>(text, MakeDataSetJsonSettings());
}

template <class T>
std::string Write(const T& value) {
    return ToJson(value, MakeDataSetJsonSettings());
}

TEST(DataSetJson, WritesAnEntryToTheLetter) {
    const auto entry = DataSetFactory::Instantiate<IReceiptDataSet>();
    entry->Money = 12;
    entry->Type = 2;
    entry->Remark = "午饭";
    // Noon local time is 4:00 UTC, hence 1710475200. Time is set too but does not appear in the
    // text.
    entry->Time = entry->RecordTime = DateTime(2024, 3, 15, 12);
    EXPECT_EQ(Write(entry),
              R"({"FixedId":"","IsUnnecessary":false,"Money":12.0,"RecordTime":1710475200,"Remark":"午饭","Type":2})");

    for (const double amount : {std::nan(""), HUGE_VAL}) {
        entry->Money = amount;
        EXPECT_THROW(Write(entry), JsonFailure);
    }
}

TEST(DataSetJson, WritesOnlyTheKeysThatTravelBack) {
    EXPECT_EQ(Write(Read<IAssetsDataSet>(R"({"t":5,"Name":null,"Money":0.1,"SumMoney":1e21})")),
              R"({"Default":false,"Money":0.1,"Name":null,"SumMoney":1.0e+21,"Type":0})");
    EXPECT_EQ(Write(Read<IInvestDataSet>(R"({"t":5,"Amount":3,"Name":"a\"\n"})")),
              R"({"Amount":3,"BuyPrice":0.0,"CurrentPrice":0.0,"Name":"a\"\n","Type":0})");
    // Id does not come back, and the clothes keep their order, 3 before 2.
    EXPECT_EQ(Write(Read<IPetDataSet>(R"({"Id":700101,"Clothes":{"3":80030301,"2":80030201}})")),
              R"({"Clothes":{"3":80030301,"2":80030201},"HasAdopted":false,"Name":""})");
    // Unset dates stand for the first day of year 1, which is -62135596800 seconds from 1970.
    EXPECT_EQ(Write(Read<IDreamDataSet>("{}")),
              R"({"InitialMoney":0.0,"IsDelete":0,"Money":0.0,"t":-62135596800,"TargetDate":-62135596800,"Title":""})");
}

TEST(DataSetJson, MatchesKeysIgnoringCaseAndSkipsTheRest) {
    // Time is filled from t, not from a key called Time, and its 60 may come as text. The Type
    // inside the unknown object is skipped with it and does not replace the 2.
    const auto entry = Read<IReceiptDataSet>(R"({"TYPE":2,"other":{"Type":9},"t":"60","Fake":1,"Time":7})");
    EXPECT_EQ(entry->Type(), 2u);
    EXPECT_EQ(entry->Fake(), 1);
    EXPECT_EQ(entry->Time(), DateTime(1970, 1, 1, 0, 1));
    EXPECT_EQ(entry->Time->Kind(), DateTimeKind::Utc);

    struct Twins {
        int Lower = 0;
        int Upper = 0;
        List<JsonMember> JsonMembers() { return {{"id", Lower}, {"ID", Upper}}; }
    };
    // An exact key wins; Id matches neither name exactly and goes to the first, so Lower gets 1
    // and Upper 2.
    EXPECT_EQ(ToJson(FromJson<Twins>(R"({"ID":2,"Id":1})")), R"({"id":1,"ID":2})");
}

TEST(DataSetJson, FillsInPlace) {
    auto today = Read<IActivityTodayDataSet>(R"({"Day":3,"Separate":[[1,2,3]],"FixedAward":["a"]})");
    const auto rows = today->Separate();
    // Separate is extended in the same list that rows already refers to, while FixedAward is
    // replaced and Day, absent here, keeps its value.
    ReadJson(ParseJson(R"({"Separate":[[4]],"FixedAward":["b"]})"), today, MakeDataSetJsonSettings());
    EXPECT_EQ(today->Day(), 3);
    EXPECT_EQ(Write(rows), "[[1,2,3],[4]]");
    EXPECT_THAT(*today->FixedAward, ElementsAre("b"));

    auto cat = Read<IPetDataSet>(R"({"Clothes":{"3":1,"2":2}})");
    ReadJson(ParseJson(R"({"Clothes":{"1":3,"3":4}})"), cat, MakeDataSetJsonSettings());
    EXPECT_EQ(Write(cat->Clothes()), R"({"3":4,"2":2,"1":3})");

    EXPECT_TRUE(Read<IBillsDataSet>(R"({"arr":null})")->Receipts->empty());
}

TEST(DataSetJson, RefusesWhatDoesNotFit) {
    for (const auto* text : {"OK", "[]", "null", R"({"arr":[null]})", R"({"arr":{}})", R"({"tiezhi":null})",
                             R"({"tiezhi":-1})", R"({"tiezhi":1.5})", R"({"tiezhi":4294967296})", R"({"text":[]})",
                             R"({"arr":[{"Money":"NaN"}]})", R"({"arr":[{"t":999999999999999}]})"}) {
        EXPECT_THROW(Read<IBillsDataSet>(text), Failure) << text;
    }
}

TEST(UnixTimeConverter, NamesWhatItCannotTake) {
    // ThrowsMessage calls what it is given, so read returns a function to run later.
    const auto read = [](const char* text) { return [=] { FromJson<DateTime>(text, MakeDataSetJsonSettings()); }; };
    EXPECT_THAT(read(R"("12a")"), ThrowsMessage<ArgumentError>("12a isn't a number"));
    EXPECT_THAT(read("null"),
                ThrowsMessage<ArgumentError>("Unexpected token. Integer or String was expected, got Null"));
    EXPECT_THAT(read("1.5"), ThrowsMessage<ArgumentError>(testing::EndsWith("got Float")));

    JsonWriter writer;
    EXPECT_THROW(UnixTimeConverter().WriteJson(writer, 5), ArgumentError);
    // The fraction is cut towards zero: -9.5 becomes -9, not -10.
    EXPECT_EQ(Write(DateTime::FromUnixSeconds(-10).AddSeconds(0.5)), "-9");
}

TEST(DataSetFactory, MakesOnlyTheUsersSets) {
    const auto user = DataSetFactory::Instantiate<IMyUserDataSet>();
    EXPECT_TRUE(user->Bills->empty());
    EXPECT_FALSE(user->SignIn);
    EXPECT_FALSE(DataSetFactory::Instantiate<JsonDataSet>());
}

TEST(Awards, SkipsWhatIsMalformedAndAttachesToTheFirstMatch) {
    const auto awards = ParseAwards({"700101,1,9", "x,1", "5", "700101,2"});
    // A row holds SeparateId, SeparateNum and the id of the award. Only the second row counts: the
    // first is too short, no award has the id 4, and null is skipped. Both awards have the id
    // 700101, and the first one gets it.
    AttachSeparate(*awards, *Read<SeparateRows>("[[1,2],[1000005,3,700101],[4,4,4],null]"));
    ASSERT_EQ(awards->Count(), 2);
    EXPECT_EQ(awards->front()->SeparateId(), 1000005u);
    EXPECT_EQ(awards->front()->SeparateNum(), 3);
    EXPECT_EQ(awards->back()->SeparateId(), 0u);
}

} // namespace

} // namespace Tamberlis
