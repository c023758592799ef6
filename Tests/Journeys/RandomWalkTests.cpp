/*
 * Acts at random on whatever is on the screen, and fails on unhandled errors or when taps no
 * longer lead to the main page. Choices come from one seeded source, which also seeds the app, so
 * that a walk can be repeated. Recent deeds are kept in a short trail that is added to a failure's
 * message. Broken replies are remembered until the next restart, because they excuse one kind of
 * error.
 */
#include <cstdlib>
#include <deque>
#include <set>

#include "Platform/Base/Format.h"
#include "Platform/Base/Parse.h"
#include "Platform/Base/Random.h"
#include "Platform/Input/Keyboard.h"
#include "Platform/Widgets/Inspection.h"
#include "Platform/Widgets/TextField.h"
#include "Scripts/Core/UI/UIManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Panels/Guide/GuidePanel.h"
#include "Tests/Support/Journey.h"

namespace Tamberlis {
namespace {

using Drive::ShownControl;

// Besides plain words and amounts: nothing at all, multi-byte characters, separators,
// placeholders, markup and quotes, a number too big for a double, one too big for 64 bits, a day
// that does not exist, and a very long text.
const List<std::string> Typed{"",
                              "午饭",
                              "🍜🐈‍⬛",
                              "a|b",
                              "{0}",
                              "<color=red>红",
                              "\"'\\",
                              "-1",
                              "1e999",
                              "0",
                              "3",
                              "12.5",
                              "5000",
                              "123456",
                              "99999999999999999999",
                              "2026/2/30",
                              std::string(400, 'x')};
// Some do not parse, such as "{"; others are valid JSON of an unexpected shape, such as "[1]".
const List<std::string> Malformed{"", "{", "null", "[1]", "{}", "[]", "<html>", R"({"arr":null})", "[null]", "[{}]"};

int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? Parse<int>(text) : fallback;
}

List<ShownControl> Reachable() {
    auto controls = Drive::ShownControls();
    std::erase_if(controls, [](const ShownControl& control) { return !control.IsReachable(); });
    return controls;
}

/// Does at random whatever a finger can, under a bad network, across logouts, restarts and days.
/// KIBO_WALK_ACTIONS and KIBO_WALK_SEED make it longer, or another.
class RandomWalk : public Journey {
protected:
    void SetUp() override {
        folder.Write("settings.toml", "[server]\ndebug_grant = true\n");
        // The settings and the seed have to be in place before the app starts.
        options.Seed = chance.Next();
        StartAtHome();
        for (const std::uint32_t money : {1000001, 1000002, 1000003, 1000004, 1000005})
            NetworkManager::TestGetItem(money, 3000).Forget();
        app->Wait(1);
    }

    void Act() {
        // The limits are running totals out of 1000: 64% touch a control, 8% type, 6% drag, 2% tap
        // blindly, 10% tap the hand, 4% wait, 4.5% spoil a request, 1.2% change the latency and
        // 0.3% restart. A roll of 990 lies between 985 and 997 and so changes the latency.
        const int roll = chance.Range(0, 1000);
        if (roll < 640)
            TouchAControl();
        else if (roll < 720)
            TypeSomething();
        else if (roll < 780)
            app->Drag(AnyPlace(), AnyPoint(), 0.1);
        else if (roll < 800)
            app->TapAt(AnyPoint());
        else if (roll < 900)
            TapTheHand();
        else if (roll < 940)
            app->Wait(chance.Range(0.0f, 3.0f));
        else if (roll < 985)
            SpoilARequest();
        else if (roll < 997)
            app->Network().SetLatency(Pick(List<double>{0, 0, 0, 0.3, 2}));
        else
            Restart();
        // With no wait at all, the next action strikes before anything has settled.
        app->Wait(Pick(List<double>{0, 0.05, 0.1, 0.3}));
        CheckErrors();
    }

    /// On a sound network, taps must lead back to the main page from wherever the walk has got to.
    void ExpectAWayHome() {
        // Without this, a planned fault or a slow line could block the way and look like a trap.
        app->Network().Heal();
        app->Network().SetLatency(0);
        // 300 steps of 0.3 seconds give the walk at least 90 seconds to get home.
        for (int step = 0; step < 300; ++step) {
            app->Wait(0.3);
            CheckErrors();
            if (Drive::ShownPanels() == List<int>{PanelId::Background, PanelId::MainPage}) return;
            // A failed version check or start-up pull is cured by a restart. The tutorial has its own journeys.
            if (IsShown(PanelId::Loading) || DataSetGameConfig::GuideMode()) return StartAtHome();
            // The hand is tapped only half of the time, as the guide may also give way to an
            // ordinary tap.
            if (IsShown(PanelId::Guide) && chance.Range(0, 2))
                TapTheHand();
            else
                TapTowardsHome();
        }
        ADD_FAILURE() << "No way home from " << testing::PrintToString(Drive::ShownPanels()) << Trail();
    }

    RandomSource chance{static_cast<std::uint64_t>(Setting("KIBO_WALK_SEED", 1))};
    std::set<int> visited;

private:
    template <class T>
    T Pick(const List<T>& items) {
        // The list must not be empty, as there would be no index to choose.
        return items[chance.Range(0, items.Count())];
    }
    Vector2 AnyPoint() { return {chance.Range(0.0f, 750.0f), chance.Range(0.0f, 1334.0f)}; }
    Vector2 AnyPlace() {
        const auto controls = Reachable();
        return controls.empty() ? AnyPoint() : Pick(controls).Point();
    }

    void Note(std::string deed) {
        trail.push_back(std::move(deed));
        // Only the last 25 deeds are kept, which keeps the report of a long walk readable.
        if (trail.size() > 25) trail.pop_front();
    }
    std::string Trail() const { return "\nafter: " + Text::Join({trail.begin(), trail.end()}, "; "); }

    /// First an event and then one of its controls, so that the many days of a calendar do not crowd out the rest.
    ShownControl PickByEvent(List<ShownControl> controls) {
        // With thirty days of one event and a single button of another, the button is picked in
        // one of two cases instead of one of 31.
        std::set<std::uint32_t> events;
        for (const ShownControl& control : controls) events.insert(control.Event);
        const auto event = Pick(List<std::uint32_t>(events.begin(), events.end()));
        std::erase_if(controls, [&](const ShownControl& control) { return control.Event != event; });
        return Pick(controls);
    }

    void Touch(const ShownControl& control, double seconds) {
        // Noted before the press, so that a failure it causes has it in the trail.
        Note(Format("{0}:{1}@{2}", control.Panel, control.Event, control.Index));
        visited.insert(control.Panel);
        app->Press(control.Point());
        app->Wait(seconds);
        app->Release();
    }

    void TouchAControl() {
        const auto controls = Reachable();
        if (controls.empty()) return TapTheHand();
        const ShownControl control = PickByEvent(controls);
        // Taken before the touch, as the control may be gone afterwards. The second tap, in one of
        // eight cases, then hits whatever is at that place by now. One touch in twelve is held for
        // a second.
        const Vector2 point = control.Point();
        Touch(control, chance.Range(0, 12) == 0 ? 1 : 0);
        if (chance.Range(0, 8) == 0) app->TapAt(point);
    }

    void TapTowardsHome() {
        auto controls = Reachable();
        if (controls.empty()) return app->TapAt(AnyPoint());
        // Controls with these two events count as ways out. One is taken in three of four cases;
        // the rest pick freely, so that a way out that leads nowhere cannot hold the walk.
        const auto closes = [](const ShownControl& control) { return control.Event == 1000 || control.Event == 2000; };
        const auto wayOut = std::ranges::find_if(controls, closes);
        Touch(wayOut != controls.end() && chance.Range(0, 4) ? *wayOut : PickByEvent(controls), 0);
    }

    void TapTheHand() {
        if (!IsShown(PanelId::Guide)) return;
        Note("hand");
        app->TapAt(Drive::Flipped(Model<Panels::GuideDataSet>(PanelId::Guide).PosClickArea->XY()));
    }

    void TypeSomething() {
        if (!UIManager::Root()) return;
        const auto fields = UIManager::Root()->Owner().GetComponentsInChildren<TextField>();
        if (!fields.empty()) {
            if (const auto point = Inspection::ReachablePoint(Pick(fields)->Owner()))
                app->TapAt(Drive::Flipped(*point));
        }
        // A tap on a field need not give it the focus, and a focus from earlier may still be
        // there; the text goes to whichever field has it.
        if (!Keyboard::Focus()) return;
        const std::string text = Pick(Typed);
        Note("type " + Text::Left(text, 12));
        // Clears the field first, so that the text replaces the old content instead of adding to
        // it.
        Keyboard::Press(Key::SelectAll);
        Keyboard::Press(Key::Delete);
        Keyboard::Commit(text);
        // In one of four cases the focus stays, and the next action happens in the middle of
        // typing.
        if (chance.Range(0, 4)) Keyboard::SetFocus(nullptr);
    }

    void SpoilARequest() {
        // Learns the names of requests as the app sends them, so that faults can hit them later.
        // The list starts with one name and is therefore never empty.
        for (const std::string& name : RequestNames()) {
            if (!requests.Contains(name)) requests.push_back(name);
        }
        const std::string name = Pick(requests);
        // 0 drops the request, 1 loses it, 2 replies with an error code and 3 with a malformed
        // text. Only the last excuses a failure to read JSON.
        const int fault = chance.Range(0, 4);
        const std::string reply =
            fault == 2 ? Pick(List<std::string>{"error:500", "error:0", "error:9999"}) : Pick(Malformed);
        Note(fault < 2 ? Format("{0} {1}", fault ? "lose" : "drop", name) : Format("reply {0} {1}", name, reply));
        if (fault == 0)
            app->Network().Drop(name);
        else if (fault == 1)
            app->Network().Lose(name);
        else
            app->Network().Reply(name, reply);
        malformed |= fault == 3;
    }

    void Restart() {
        // Restarts at the same moment or 5 hours, a day or nine days later, never earlier.
        const DateTime later = Clock::UtcNow().AddHours(Pick(List<double>{0, 5, 24, 24, 24 * 9}));
        Note("restart");
        Start(later.ToString("yyyy-MM-ddTHH:mm:ssZ"));
        // Errors from before the restart are judged while the old excuse still holds; only then is
        // it withdrawn.
        CheckErrors();
        malformed = false;
        // Up to two faults are planned before any time passes, so that they can hit the requests
        // of the start.
        for (int fault = chance.Range(0, 3); fault > 0; --fault) SpoilARequest();
        app->Wait(2);
    }

    /// Handled faults are logged, and may be. Of unhandled ones only the reading of a malformed reply is allowed.
    void CheckErrors() {
        for (const std::string& line : TakeErrors()) {
            const bool excused = malformed && line.starts_with("Unobserved JsonFailure");
            if (line.starts_with("Unobserved") && !excused) ADD_FAILURE() << line << Trail();
        }
    }

    List<std::string> requests{"addAnBill"};
    bool malformed = false;
    std::deque<std::string> trail;
};

TEST_F(RandomWalk, NeverCrashesOrTrapsTheUser) {
    const int actions = Setting("KIBO_WALK_ACTIONS", 1000);
    for (int action = 1; action <= actions && !HasFailure(); ++action) {
        Act();
        // The default of 1000 actions gives four such checks; a walk of fewer than 250 has none.
        if (action % 250 == 0) ExpectAWayHome();
    }
    RecordProperty("screens", testing::PrintToString(visited));
}

} // namespace
} // namespace Tamberlis
