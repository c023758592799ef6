/*
 * Exercises the delivery of events while listeners come and go. The fixture's listeners append
 * their name to one shared string, so the order and number of calls can be compared as text. A
 * plan per listener makes it add, remove or throw in the middle of a delivery. The last test uses
 * member functions instead and shows how they are matched and how parameters are converted.
 */
#include <gmock/gmock.h>

#include <map>

#include "Scripts/Core/Events/EventManager.h"

namespace Tamberlis {
namespace {

/// Listeners A, B and C on one id, each of which notes its name and then does what the test has planned for it.
struct EventBus : testing::Test {
    void Subscribe(char name) {
        Handles[name] = EventManager::AddListener(7, [this, name](const Object&) {
            Heard += name;
            // Taking the plan out before acting on it makes it run once, so the second delivery
            // shows only the lasting effect of the changes.
            for (char other : std::exchange(Plans[name], "")) {
                if (other == '!') throw Failure("broken");
                other == 'D' ? Subscribe(other) : EventManager::RemoveListener(Handles[other]);
            }
        });
    }

    void Note(const Object&) { Heard += "n"; }
    void NoteNumber(std::optional<int> number) { Heard += number ? std::to_string(*number) : "-"; }

    std::map<char, Ref<IEventListenerHandle>> Handles;
    /// The listeners that each removes; D is added instead, and ! fails.
    std::map<char, std::string> Plans;
    std::string Heard;
};

// In the case of B with plan BC, B removes itself and C during the first delivery, which hears A
// and B, and the second hears A alone. An added D is still reached by the running delivery, except
// where A was the sole listener: there it waits for the next one.
TEST_F(EventBus, ChangesDuringADeliveryReachEachRemainingListenerOnce) {
    const struct {
        std::string Listeners;
        char Actor;
        std::string Plan, TwoDeliveries;
    } cases[] = {
        {"ABC", 'A', "A", "ABC BC"}, {"ABC", 'B', "B", "ABC AC"}, {"ABC", 'B', "C", "AB AB"},
        {"ABC", 'B', "BC", "AB A"},  {"ABC", 'B', "ABC", "AB "},  {"ABC", 'C', "CD", "ABCD ABD"},
        {"AB", 'A', "D", "ABD ABD"}, {"A", 'A', "D", "A AD"},
    };
    for (const auto& each : cases) {
        // Some of these handles were already removed by a plan in the case before, so removing a
        // listener twice has to be harmless.
        for (const auto& [name, handle] : Handles) EventManager::RemoveListener(handle);
        for (char name : each.Listeners) Subscribe(name);
        Plans[each.Actor] = each.Plan;
        EventManager::Send(7);
        Heard += " ";
        EventManager::Send(7);
        EXPECT_EQ(std::exchange(Heard, ""), each.TwoDeliveries) << each.Actor << each.Plan;
    }
}

TEST_F(EventBus, AFailureEndsTheDeliveryAndReachesTheSender) {
    for (char name : {'A', 'B', 'C'}) Subscribe(name);
    Plans['B'] = "!";
    EXPECT_THROW(EventManager::Send(7), Failure);
    EXPECT_EQ(Heard, "AB");
}

TEST_F(EventBus, HandlersAreRemovedOneAtATimeAndTypedOnesCheckTheirParameter) {
    EventManager::AddListener<std::optional<int>>(1, {this, &EventBus::NoteNumber});
    EventManager::AddListener(EventId::ApplicationPause, {this, &EventBus::Note});
    EventManager::AddListener(1, {this, &EventBus::Note});
    EventManager::Send(EventId::ApplicationPause, 5);
    EventManager::RemoveListener(1, {this, &EventBus::Note});
    EventManager::Send(1);
    EXPECT_THROW(EventManager::Send(1, 5u), InvalidCast);
    // The first delivery gives 5nn, which shows that ApplicationPause and 1 are the same id. One
    // of the two equal handlers is then removed, and the delivery without a parameter gives -n.
    // The unsigned 5 fails in the typed handler, which comes first, so nothing is added.
    EXPECT_EQ(Heard, "5nn-n");
    EventManager::RemoveListener<std::optional<int>>(1, {this, &EventBus::NoteNumber});
    EXPECT_EQ(EventManager::GetListenerCount(1), 1);
}

} // namespace

} // namespace Tamberlis
