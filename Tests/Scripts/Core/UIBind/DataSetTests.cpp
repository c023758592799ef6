/*
 * Checks when a data set announces a change, in what order, and with which types its values can be
 * read and written. The fixture binds a handler to each key of a Sample and collects "key=value"
 * lines, so a test compares that list with the changes it made. Binding itself also calls a
 * handler, and the fixture leaves those calls out. Delay scopes hold announcements back until the
 * outermost one closes.
 */
#include <gmock/gmock.h>

#include "Platform/Base/Format.h"
#include "Scripts/Core/UIBind/DataEventSet.h"
#include "Scripts/Core/UIBind/DynamicDataSet.h"
#include "Scripts/Core/UIBind/UIDataCell.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;

// Dark is 7 and not 1, so that a mix-up of value and position would show.
enum class Shade { Light, Dark = 7 };

struct Sample : DataSet {
    Member<std::string> Title{this, "Title"};
    Member<Shade> Tone{this, "Tone"};
    Member<int> count{this, "count"};
    Member<float> Ratio{this, "Ratio"};
    Member<Vector2> Place{this, "Place"};
    Member<Ref<Sample>> Next{this, "Next"};
    Member<Object> Any{this, "Any"};
};

struct DataSets : testing::Test {
    void SetUp() override {
        for (const std::string& key : set->Keys()) {
            bindings.BindHandler(*set, key, [this](DataCell<>& cell, const Object& value) {
                // IsBinding is set during the call that hands over the current value. Without this
                // test, each list would begin with one line per key.
                if (!cell.IsBinding) heard.push_back(cell.Key + "=" + (value.HasValue() ? value.ToString() : "none"));
            });
        }
    }

    Ref<Sample> set = New<Sample>();
    DataEventSet bindings;
    std::vector<std::string> heard;
};

TEST_F(DataSets, AnnounceOnlyRealChanges) {
    // These four equal what the members already hold. The vector differs by a millionth, which is
    // within the tolerance for equality.
    set->count = 0;
    set->Title = "";
    set->Place = {1e-6f, 0};
    set->Next = nullptr;
    EXPECT_TRUE(heard.empty());

    // A null text differs from an empty one when announced, though both print as nothing. NaN is
    // unequal to itself, so setting it twice is announced twice.
    set->Title = nullptr;
    set->Title = "";
    set->Ratio = NAN;
    set->Ratio = NAN;
    set->count += 2;
    set->Any = Object(7u);
    EXPECT_THAT(heard, ElementsAre("Title=none", "Title=", "Ratio=NaN", "Ratio=NaN", "count=2", "Any=7"));
    EXPECT_TRUE(set->Title == "" && set->count == 2 && !set->Next);
    EXPECT_EQ(Format("{0}{1}", set->count, set->Title), "2");
}

TEST_F(DataSets, AreReachedByExactNameAndType) {
    // The order ignores case, as count stands between Any and Next. Access by name does not: Count
    // is unknown.
    EXPECT_THAT(set->Keys(), ElementsAre("Any", "count", "Next", "Place", "Ratio", "Title", "Tone"));
    EXPECT_THROW(set->Set("Count", 1), KeyNotFound);
    // An unsigned 1 is not converted to int, and an empty value can't fill an int. All four
    // attempts must fail before anything is announced.
    EXPECT_THROW(set->Set("count", 1u), InvalidCast);
    EXPECT_THROW(set->Set("count", {}), NullReference);
    EXPECT_THROW(set->Set("Next", New<DynamicDataSet>()), InvalidCast);
    EXPECT_TRUE(heard.empty());

    set->Set("Next", New<Sample>());
    EXPECT_EQ(set->Get<Ref<DataSet>>("Next").get(), set->Next().get());
}

TEST_F(DataSets, DelayScopesKeepEveryChangeInOrderUntilTheOutermostCloses) {
    {
        auto outer = set->DelaySendBindEvent();
        set->count = 1;
        // RefreshData goes into the scope that is already open. SendBindEvent doesn't wait for it,
        // so Ratio comes first. Both changes of count are kept, each with the value it had then.
        set->RefreshData({{"Title", "a"}, {"count", 0}});
        set->SendBindEvent("Ratio");
        EXPECT_THAT(heard, ElementsAre("Ratio=0"));
    }
    EXPECT_THAT(heard, ElementsAre("Ratio=0", "count=1", "Title=a", "count=0"));
}

TEST_F(DataSets, AChangeMadeDuringAFlushOvertakesTheRestAndEachBindingHearsOnce) {
    // Sets Title while the queue is being delivered. That change goes out at once, ahead of Ratio,
    // which is still waiting.
    bindings.BindHandler(*set, "count", [this](DataCell<>& cell, const Object& value) {
        if (!cell.IsBinding && value == Object(1)) set->Title = "by handler";
    });
    const auto twice = New<DataCell<>>(*set, "Ratio", [this](DataCell<>&, const Object&) { heard.push_back("twice"); });
    set->BindCell(twice, false);
    // Bound twice, the cell hears each change twice. UnbindCell takes away one of the two, so
    // Ratio=3 is followed by a single "twice".
    set->BindCell(twice, false);
    {
        auto scope = set->DelaySendBindEvent();
        set->count = 1;
        set->Ratio = 2;
    }
    set->UnbindCell(*twice);
    set->Ratio = 3;
    EXPECT_THAT(heard, ElementsAre("count=1", "Title=by handler", "Ratio=2", "twice", "twice", "Ratio=3", "twice"));

    bindings.BindHandler(*set, "Place", [this](DataCell<>& cell, const Object&) {
        // A cell can't be unbound while its own change is being announced: the assignment that
        // caused it throws.
        if (!cell.IsBinding) set->UnbindCell(cell);
    });
    EXPECT_THROW(set->Place = Vector2(1, 1), InvalidOperation);
}

TEST_F(DataSets, AFailedRefreshStillDeliversWhatItChanged) {
    // The refresh sets count before it meets the unknown key. That change is delivered despite the
    // exception, and the delay has ended, so count = 2 is heard directly.
    EXPECT_THROW(set->RefreshData({{"count", 1}, {"Missing", 2}}), KeyNotFound);
    set->count = 2;
    EXPECT_THAT(heard, ElementsAre("count=1", "count=2"));
}

TEST_F(DataSets, BridgesAndTypedHandlersFollowUntilDisposed) {
    Sample copy;
    int last = -1;
    set->count = 3;
    // The bridge copies the 3 when it is bound, so the handler on the copy starts with 3. Later
    // changes pass from set through copy to the handler until Dispose cuts both.
    bindings.BindBridge(*set, "count", copy, "count");
    bindings.BindHandler(copy, &Sample::count, [&](auto&, int value) { last = value; });
    EXPECT_EQ(last, 3);
    set->count = 4;
    bindings.Dispose();
    set->count = 5;
    EXPECT_EQ(last, 4);
}

TEST_F(DataSets, AnIntCellAndAnEnumerationCellTakeEachOthersValues) {
    set->count = 7;
    set->Tone = Shade::Dark;
    List<std::string> got;
    // Binding calls each handler at once with the current 7, as int or as Shade. Tone then becomes
    // Light, which is 0, and its two listeners hear it while the one on count stays silent.
    bindings.BindHandler<int>(*set, "Tone", [&](auto&, int value) { got.push_back("handler " + ToText(value)); });
    bindings.BindHandler<Shade>(*set, "count", [&](auto&, Shade value) { got.push_back(ToText(int(value)) + "th"); });
    const auto widget = New<UIDataCell<int, Transform>>(
        *set, "Tone", [&](auto& cell, int value) { got.push_back(cell.SceneObject->Name() + " " + ToText(value)); },
        SceneObject::Create("widget"));
    bindings.BindHandler(widget);
    set->Tone = Shade::Light;
    EXPECT_THAT(got, ElementsAre("handler 7", "7th", "widget 7", "handler 0", "widget 0"));
    // Int and enumeration convert into each other, but a float is refused.
    EXPECT_THROW(bindings.BindHandler<int>(*set, "Ratio", [](auto&, int) {}), InvalidCast);
}

} // namespace
} // namespace Tamberlis
