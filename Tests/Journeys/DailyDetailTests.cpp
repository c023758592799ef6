/*
 * Drives the page that lists one day's entries through its buttons, then compares the rows shown
 * with what the server holds. The fixture books four entries on Today and opens the page from the
 * entry screen. List order and stored order differ: the rows read 10, 9, 8, 12 while the server
 * holds 9, 12, 8, 10, so a row number can't stand in for a stored position. Network faults and
 * answers are prepared before the tap that needs them, and tests that provoke a refusal or a loss
 * collect the logged errors at their end.
 */
#include <gmock/gmock.h>

#include <optional>

#include "Platform/Widgets/Label.h"
#include "Tests/Support/BooksJourney.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const DateTime Today(2026, 3, 2);
constexpr int RefusalTip = 1;

// Tolerates half a unit of rounding on each side: an inner rectangle that sticks out by 0.5 still
// counts as inside, one that sticks out by 0.6 does not.
bool Within(Rect inner, Rect outer) {
    constexpr float Slack = 0.5f;
    return inner.x >= outer.x - Slack && inner.Max().x <= outer.Max().x + Slack && inner.y >= outer.y - Slack &&
           inner.Max().y <= outer.Max().y + Slack;
}

// Rectangles must share more than half a unit on both axes to count. With one spanning 0 to 100
// and the other starting at 99.6, 99.6 + 0.5 is not below 100, so touching neighbours pass.
bool Overlap(Rect one, Rect other) {
    constexpr float Slack = 0.5f;
    return one.x + Slack < other.Max().x && other.x + Slack < one.Max().x && one.y + Slack < other.Max().y &&
           other.y + Slack < one.Max().y;
}

struct DailyDetail : BooksJourney {
    /// Each amount is its entry's hour.
    void SetUp() override {
        StartPractised();
        // 12 and 8 are divisible by 4, so they are booked with the flag set, and they come last in
        // the list. Changing the hours or their order changes the expected rows, totals and stored
        // positions throughout the tests below.
        for (const int hour : {9, 12, 8, 10}) Book(Today.AddHours(hour), hour, hour % 4 == 0);
        Tap(Entry, EntryEvent::BtnShowBillPage);
    }

    // Outside delete mode a row needs two taps, the second one being the deletion itself. Tests
    // that have entered the mode with BtnAllDelete send BtnDeleteBill alone.
    void Delete(int row) {
        Tap(Details, DetailsEvent::BtnDelete, row);
        Tap(Details, DetailsEvent::BtnDeleteBill, row);
    }

    // The months argument tells the picker how many months to step from the one it shows; it stays
    // 0 for a day in the same month and is -2 from March to January.
    void MoveTopRow(DateTime day, int months = 0) {
        Tap(Details, DetailsEvent::BtnEditInfo, 0);
        PickDate(Details, day, months);
        Tap(Details, DetailsEvent::BtnCounterComplete);
    }

    // Closes the page first so that it opens anew for the given day and builds its rows again from
    // the stored entries.
    void ShowDay(DateTime day) {
        PanelManager::Close(Details);
        Show(Details, Panels::DailyDetailPanelParam{0, day});
    }
};

TEST_F(DailyDetail, ADeletionNamesTheStoredPositionAlsoAfterARefusal) {
    EXPECT_THAT(Listed(), ElementsAre("¥10.00", "¥9.00", "¥8.00", "¥12.00"));
    // Prepares a refusal for the first deletion; the second goes through.
    app->Network().Reply("delAnBill", "error:1");
    Delete(0);
    DismissTip(RefusalTip);
    Delete(0);
    const auto sent = Requests("delAnBill");
    ASSERT_EQ(sent.Count(), 2);
    // Row 0 is the 10, which was booked fourth, so both requests must name position 4. A refusal
    // that had already removed or shifted the entry locally would make the second number differ.
    for (const auto& request : sent) EXPECT_EQ(request["b"], 4);
    EXPECT_THAT(Listed(), ElementsAre("¥9.00", "¥8.00", "¥12.00"));
    EXPECT_EQ(DetailsModel().TextExpend(), "¥29.00");
    TakeErrors();
}

// The second tap falls while the first deletion is still waiting, and must be ignored: the server
// loses the 10 but keeps the 9. The late answer then arrives on a page that shows 1 March, whose
// single row has to stay.
TEST_F(DailyDetail, ASlowDeletionTouchesNeitherAnotherEntryNorAnotherDay) {
    Book(DateTime(2026, 3, 1, 7), 7);
    Tap(Details, DetailsEvent::BtnAllDelete);
    app->Network().SetLatency(3);
    Tap(Details, DetailsEvent::BtnDeleteBill, 0);
    Tap(Details, DetailsEvent::BtnDeleteBill, 1);
    ShowDay(DateTime(2026, 3, 1));
    // Later requests answer at once again, while the wait gives the delayed deletion time to
    // finish.
    app->Network().SetLatency(0);
    app->Wait(3);
    EXPECT_THAT(Listed(), ElementsAre("¥7.00"));
    EXPECT_THAT(OnServer(Today), ElementsAre(9, 12, 8));
}

TEST_F(DailyDetail, ADoubleTapDoesNotDeleteTheRowThatMovesUp) {
    Tap(Details, DetailsEvent::BtnAllDelete);
    // The point is taken once, before anything moves. Looking the control up again for each tap
    // would follow the row instead of hitting the one that slides into its place.
    const Vector2 control = app->Find(Details, DetailsEvent::BtnDeleteBill, 0).Point();
    app->TapAt(control);
    app->Wait(0.15);
    app->TapAt(control);
    app->Wait(0.5);
    EXPECT_THAT(Listed(), ElementsAre("¥9.00", "¥8.00", "¥12.00"));
    // Once the rows have settled the same point works again and deletes the 9, which has moved up
    // to row 0. This shows that the second tap was held back, not that the control had died.
    app->TapAt(control);
    EXPECT_THAT(OnServer(Today), ElementsAre(12, 8));
}

TEST_F(DailyDetail, AnEmptyDayTakesNoDeleteOrMarkMode) {
    Tap(Details, DetailsEvent::BtnAllDelete);
    // Delete mode must survive each deletion while rows remain, and end by itself with the last
    // one. The wait lets the rows settle, since a tap that follows too soon is ignored.
    for (int left = 4; left > 0; --left) {
        EXPECT_TRUE(DetailsModel().ActiveDeleteMode());
        Tap(Details, DetailsEvent::BtnDeleteBill, 0);
        app->Wait(0.5);
    }
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_FALSE(DetailsModel().ActiveDeleteMode());
    EXPECT_THAT(OnServer(Today), IsEmpty());

    Tap(Details, DetailsEvent::BtnAllDelete);
    Tap(Details, DetailsEvent::BtnAllTurnGrey);
    EXPECT_FALSE(DetailsModel().ActiveDeleteMode());
    EXPECT_FALSE(DetailsModel().ActiveTurnGreyMode());
}

TEST_F(DailyDetail, ALockedRowTakesNoChangeAndAnUnknownLabelCanBeReplaced) {
    // The first entry is marked Fake, which locks it, and the second carries the type 999, which
    // matches no label.
    app->Network().Reply("pullBills", R"({"20260301":{"arr":[
        {"Type":2,"Money":1,"RecordTime":1772330400,"Fake":1},{"Type":999,"Money":2,"RecordTime":1772326800}]}})");
    // The result is dropped on purpose: the call is made for its pull, which takes the prepared
    // answer and replaces the entries held by the client.
    OnServer(Today);
    ShowDay(DateTime(2026, 3, 1));
    EXPECT_THAT(Listed(), ElementsAre("¥1.00", "¥2.00"));
    // The entry of unknown type is listed but left out of the total, so 1 counts and 2 does not.
    // Once it has a known label, the total becomes 1 + 2 = 3.
    EXPECT_EQ(DetailsModel().TextExpend(), "¥1.00");
    // A reference, so the checks after each mode change read the row's current state.
    const auto& locked = DetailsModel().ListBills[0];
    EXPECT_EQ(locked.TextTip(), "固定账单不可修改");
    Tap(Details, DetailsEvent::BtnAllTurnGrey);
    EXPECT_FALSE(locked.ActiveTurnGrey);
    Tap(Details, DetailsEvent::BtnAllDelete);
    EXPECT_FALSE(locked.ActiveDelete);
    Tap(Details, DetailsEvent::BtnCloseAllDelete);
    Tap(Details, DetailsEvent::BtnEditInfo, 0);
    EXPECT_FALSE(DetailsModel().ActiveCounter);

    Tap(Details, DetailsEvent::BtnEditInfo, 1);
    Tap(Details, DetailsEvent::BtnCounterType);
    Tap(Details, DetailsEvent::BtnChooseLabel, 0);
    Tap(Details, DetailsEvent::BtnLabelTypeCLose);
    app->Network().Reply("editAnBill", "OK");
    Tap(Details, DetailsEvent::BtnCounterComplete);
    EXPECT_EQ(Requests("editAnBill").at(0)["c"], 2);
    EXPECT_EQ(DetailsModel().TextExpend(), "¥3.00");
}

TEST_F(DailyDetail, AnEditStartsAfreshAndKeepsItsRow) {
    Tap(Details, DetailsEvent::BtnEditInfo, 0);
    Keys(Details, "+3");
    Tap(Details, DetailsEvent::CloseKeyBoard);
    // The first edit was left without completing it. If its "+3" lingered, the keys typed now
    // would continue the wrong sum.
    Tap(Details, DetailsEvent::BtnEditInfo, 1);
    Tap(Details, DetailsEvent::BtnCounterType);
    Tap(Details, DetailsEvent::BtnChooseLabel, 0);
    Tap(Details, DetailsEvent::BtnLabelTypeCLose);
    // The digit is appended to the row's own 9, giving 95, and "=" completes the edit without a
    // tap on BtnCounterComplete. The total becomes 10 + 95 + 8 + 12 = 125.
    Keys(Details, "5=");
    app->Wait(0.5);
    EXPECT_THAT(Listed(), ElementsAre("¥10.00", "¥95.00", "¥8.00", "¥12.00"));
    EXPECT_EQ(DetailsModel().ListBills[1].TextTypeName(), "餐饮");
    EXPECT_EQ(DetailsModel().ListBills[1].TextTime(), "09:00");
    EXPECT_EQ(DetailsModel().TextExpend(), "¥125.00");
    EXPECT_THAT(OnServer(Today), ElementsAre(95, 12, 8, 10));

    // That pull has replaced the entries behind the rows.
    app->Wait(0.5);
    // Deleting the untouched top row shows that rows still find their stored entries after the
    // pull: the 10 goes and the edited 95 stays first.
    Delete(0);
    EXPECT_THAT(OnServer(Today), ElementsAre(95, 12, 8));
}

TEST_F(DailyDetail, AMarkHoldsOnlyOnceAccepted) {
    Tap(Details, DetailsEvent::BtnAllTurnGrey);
    app->Network().Reply("editAnBill", "error:1");
    Tap(Details, DetailsEvent::BtnTurnGrey, 0);
    DismissTip(RefusalTip);
    EXPECT_FALSE(DetailsModel().ListBills[0].ActiveGrey);

    Tap(Details, DetailsEvent::BtnTurnGrey, 0);
    EXPECT_TRUE(DetailsModel().ListBills[0].ActiveGrey);
    // An accepted mark leaves the row where it is. Only when the day is shown again does it move
    // down among the marked ones, between 8 and 12.
    EXPECT_EQ(Listed()[0], "¥10.00");
    OnServer(Today);
    ShowDay(Today);
    EXPECT_THAT(Listed(), ElementsAre("¥9.00", "¥8.00", "¥10.00", "¥12.00"));
    TakeErrors();
}

// A move adds the entry to the new day before it deletes the old one, so a failure at either step
// can leave a duplicate but never nothing. If the add gets no answer, the old entry stays even
// when the copy has arrived.
TEST_F(DailyDetail, AMovedEntryIsNeverLost) {
    struct Case {
        const char* Request;
        bool ReachesServer;
        int RowsLeft;
        int Arrived;
    };
    DateTime target(2026, 3, 10);
    // Two faults for each request: Drop stops it before the server, Lose lets it take effect and
    // withholds the answer. A lost deletion therefore leaves 3 rows, a dropped one 4.
    for (const Case& fault : {Case{"addAnBill", false, 4, 0}, Case{"addAnBill", true, 4, 1},
                              Case{"delAnBill", false, 4, 1}, Case{"delAnBill", true, 3, 1}}) {
        SCOPED_TRACE(target.Day());
        fault.ReachesServer ? app->Network().Lose(fault.Request) : app->Network().Drop(fault.Request);
        MoveTopRow(target);
        EXPECT_EQ(Listed().Count(), fault.RowsLeft);
        EXPECT_EQ(OnServer(Today).Count(), fault.RowsLeft);
        EXPECT_EQ(OnServer(target).Count(), fault.Arrived);
        // A fresh day for each case keeps the copies of earlier cases out of the count.
        target = target.AddDays(1);
    }
    TakeErrors();
}

TEST_F(DailyDetail, ARowKeepsItsPlaceAndItsGreyInEveryMode) {
    auto& rows = DetailsModel().ListBills;
    // Row 0 is unmarked and row 2 is marked, so the long texts are measured on both kinds.
    for (const int row : {0, 2}) {
        rows[row].TextTypeName = "一个名字很长很长的标签";
        rows[row].TextMoney = "¥123456789012.99";
        rows[row].TextTip = "一条很长很长很长很长很长很长很长很长的备注";
    }
    // The last takes the rows back to normal.
    const std::optional<DetailsEvent> modes[]{
        {}, DetailsEvent::BtnAllDelete, DetailsEvent::BtnAllTurnGrey, DetailsEvent::BtnCloseAllTurnGrey};
    for (const auto& mode : modes) {
        if (mode)
            Tap(Details, *mode);
        else
            app->Wait(0.5);
        // An empty mode compares unequal to both events, so the first round expects no control,
        // like the last.
        const bool showsControl = mode == DetailsEvent::BtnAllDelete || mode == DetailsEvent::BtnAllTurnGrey;
        for (int index = 0; index < rows->Count(); ++index) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(mode.value_or(DetailsEvent{})) << " row " << index);
            const auto& row = rows[index];
            const SceneObject& body = row.TransformNormal->Owner();
            const Rect bodyRect = body.GetTransform().WorldRect();
            const Rect rowRect = body.Parent()->GetTransform().WorldRect();
            // The left edge is compared exactly, without slack: the body may get narrower to make
            // room for a control but must not shift.
            EXPECT_TRUE(Within(bodyRect, rowRect) && bodyRect.x == rowRect.x);
            EXPECT_EQ(bodyRect.width == rowRect.width, !showsControl);
            for (const auto& part : body.Children()) {
                for (const Graphic* shown : part->GetComponentsInChildren<Graphic>())
                    EXPECT_TRUE(Within(shown->GetTransform().WorldRect(), bodyRect)) << shown->Owner().Name();
            }
            const auto labels = body.GetComponentsInChildren<Label>();
            // Checks each pair of labels once, as the inner index starts after the outer one.
            for (int one = 0; one < labels.Count(); ++one) {
                for (int other = one + 1; other < labels.Count(); ++other)
                    EXPECT_FALSE(
                        Overlap(labels[one]->GetTransform().WorldRect(), labels[other]->GetTransform().WorldRect()))
                        << labels[one]->Text() << " | " << labels[other]->Text();
            }

            const auto& control = mode == DetailsEvent::BtnAllDelete ? row.TransformDele : row.TransformUnn;
            ASSERT_EQ(control->Owner().ActiveInHierarchy(), showsControl);
            if (!showsControl) continue;
            EXPECT_FALSE(Overlap(control->WorldRect(), bodyRect));
            // On a marked row the grey background must reach behind the control as well as the
            // body.
            if (row.ActiveGrey) {
                const Rect grey = body.Parent()->Find("Grey")->GetTransform().WorldRect();
                EXPECT_TRUE(Within(bodyRect, grey) && Within(control->WorldRect(), grey));
            }
        }
    }
}

TEST_F(DailyDetail, ADayOfAnotherMonthIsPulledBeforeItIsShown) {
    const DateTime january(2026, 1, 20);
    MoveTopRow(january, -2);
    EXPECT_THAT(Listed(), ElementsAre("¥9.00", "¥8.00", "¥12.00"));

    // A new start drops the entries pulled so far, so the January day has to come from the server.
    StartAtHome();
    ShowDay(january);
    EXPECT_THAT(Listed(), ElementsAre("¥10.00"));
    // The entry was booked for 10:00 and shows 12:00 after the move: changing the day does not
    // carry the hour over.
    EXPECT_EQ(DetailsModel().ListBills[0].TextTime(), "12:00");
    Delete(0);
    EXPECT_THAT(OnServer(january), IsEmpty());
}

} // namespace
} // namespace Tamberlis
