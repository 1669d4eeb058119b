/*
 * Checks the lifetime rules between an Event and the Subscription that Add returns. A listener
 * stays added only while its subscription is held, and either side may go first. The tests cover
 * changes made from inside a running Raise, moved and replaced subscriptions, events that end
 * before their subscriptions, and subscriptions held as members of components. Counters and lists
 * captured by the listeners show who was called and in what order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Event.h"
#include "tests/support/EngineTest.h"

using Engine::Event;
using Engine::Subscription;

TEST(Event, CallsListenersInTheOrderAdded) {
    Event<int> e;
    std::vector<int> seen;
    Subscription first = e.Add([&](int v) { seen.push_back(v * 1); });
    Subscription second = e.Add([&](int v) { seen.push_back(v * 10); });
    e.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 20}));
}

TEST(Event, RaisingWithNoListenersDoesNothing) {
    Event<> e;
    e.Raise();
    EXPECT_EQ(e.Count(), 0u);
}

TEST(Event, AListenerGoesWithItsSubscription) {
    Event<> e;
    int calls = 0;
    {
        Subscription listening = e.Add([&] { ++calls; });
        e.Raise();
    }
    e.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.Count(), 0u);
}

TEST(Event, ListenerMayUnsubscribeItselfOrALaterOneDuringARaise) {
    Event<> e;
    std::vector<int> seen;
    // Declared ahead of the listeners so that the first one can capture and reset them by
    // reference.
    Subscription first, second, third;
    first = e.Add([&] {
        seen.push_back(1);
        first.Reset();
        // This still reads a capture after the listener has removed itself, so a running listener
        // must stay intact until it returns. The second listener is skipped within the same raise,
        // leaving only the third for the next: 1, 3, then 3.
        second.Reset();
    });
    second = e.Add([&] { seen.push_back(2); });
    third = e.Add([&] { seen.push_back(3); });
    e.Raise();
    e.Raise();
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 3}));
    EXPECT_EQ(e.Count(), 1u);
}

TEST(Event, ListenerAddedDuringARaiseWaitsForTheNext) {
    Event<> e;
    int late = 0;
    std::vector<Subscription> added;
    // The new subscription has to be stored, or the listener would be removed again at once. Each
    // raise adds one more, so the second raise calls just the one added by the first, and late is
    // 1 rather than 2.
    Subscription adding = e.Add([&] { added.push_back(e.Add([&] { ++late; })); });
    e.Raise();
    EXPECT_EQ(late, 0);
    e.Raise();
    EXPECT_EQ(late, 1);
}

TEST(Event, AMovedSubscriptionKeepsItsListenerAndAssigningOverOneRemovesTheOld) {
    Event<> e;
    std::vector<std::string> seen;
    Subscription held = e.Add([&] { seen.push_back("old"); });
    Subscription moved = std::move(held);
    e.Raise();
    // The new listener is added first, and the assignment then drops the one that moved held until
    // now, leaving a count of 1.
    moved = e.Add([&] { seen.push_back("new"); });
    e.Raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"old", "new"}));
    EXPECT_EQ(e.Count(), 1u);
}

TEST(Event, AListenerMayDestroyTheEventItIsRaisedFrom) {
    auto e = std::make_unique<Event<>>();
    std::vector<int> seen;
    Subscription destroying = e->Add([&] {
        seen.push_back(1);
        // Unlike resetting a later subscription, destroying the event does not cut the current
        // raise short. Both subscriptions then outlive the event and must go without touching it.
        e.reset();
    });
    Subscription after = e->Add([&] { seen.push_back(2); });
    e->Raise();
    EXPECT_EQ(seen, (std::vector<int>{1, 2})) << "the raise still reaches the others";
}

// --- which side goes first ---------------------------------------------------------------------------------

namespace {
/// Ends the event's side of one subscription in some way before the subscription itself goes.
struct EndingCase {
    const char* name;
    // Takes the optional itself, not the event, so that a case can destroy the event altogether.
    std::function<void(std::optional<Event<>>& event)> end;
};

// Only the first case leaves the optional empty. In the last, the listener moves to a local event
// that is destroyed when the function returns.
const EndingCase endingCases[] = {
    {"EventDestroyed", [](std::optional<Event<>>& event) { event.reset(); }},
    {"EventCleared", [](std::optional<Event<>>& event) { event->Clear(); }},
    {"EventAssignedOver", [](std::optional<Event<>>& event) { *event = Event<>(); }},
    {"EventMovedAway", [](std::optional<Event<>>& event) { Event<> elsewhere = std::move(*event); }},
};

// Lets GoogleTest show a case by its name.
void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

class EventEndedFirst : public testing::TestWithParam<EndingCase> {};
}  // namespace

TEST_P(EventEndedFirst, LeavesItsSubscriptionInertAndLaterListenersUntouched) {
    std::optional<Event<>> event;
    event.emplace();
    int old = 0, later = 0;
    // Held by pointer so that the test can choose the moment when the subscription goes.
    auto outliving = std::make_unique<Subscription>(event->Add([&] { ++old; }));
    GetParam().end(event);
    if (!event) event.emplace();
    // Added while the old subscription still exists, so a removal that wrongly reached this event
    // could hit the new listener.
    Subscription fresh = event->Add([&] { ++later; });

    outliving.reset();  // must neither crash nor remove the fresh listener
    event->Raise();
    EXPECT_EQ(old, 0);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(event->Count(), 1u);
}

INSTANTIATE_TEST_SUITE_P(, EventEndedFirst, testing::ValuesIn(endingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- subscriptions held by components ----------------------------------------------------------------------

namespace {
// One event shared by all tests in the process, so listeners left on it would carry over from one
// test to the next.
Event<>& Announcements() {
    static Event<> event;
    return event;
}

/// Keeps its listener's subscription as a member, as every component does.
class Listener : public Engine::Component {
public:
    int heard = 0;
    // The listener captures this, which is valid only as long as the component; the member
    // subscription removes it when the component is destroyed.
    void OnCreated() override { subscription = Announcements().Add([this] { ++heard; }); }

private:
    Subscription subscription;
};

/// Owns an event that outlives or not the listeners on it.
class Announcer : public Engine::Component {
public:
    Event<> Announced;
};

class SubscriptionHolder : public Engine::Component {
public:
    Subscription subscription;
};

class ComponentSubscriptions : public Tarvolin::Testing::EngineTest {
protected:
    void TearDown() override {
        Announcements().Clear();
        EngineTest::TearDown();
    }
};
}  // namespace

TEST_F(ComponentSubscriptions, ADestroyedComponentIsNeverCalledAgain) {
    auto& listener = Engine::Entity::Create("Listener").Add<Listener>();
    Announcements().Raise();
    EXPECT_EQ(listener.heard, 1);
    Engine::Destroy(&listener.GetEntity());
    // Destroy takes effect later, so a frame has to pass. After it the listener reference dangles,
    // which is why the event's count is checked and not heard.
    Frames(1);
    Announcements().Raise();  // would write into the destroyed listener if it were still added
    EXPECT_EQ(Announcements().Count(), 0u);
}

TEST_F(ComponentSubscriptions, AComponentOutlivingTheEventItListensToGoesSafely) {
    auto& announcer = Engine::Entity::Create("Announcer").Add<Announcer>();
    Engine::Ref<Engine::Entity> listenerEntity = &Engine::Entity::Create("Listener");
    int heard = 0;
    auto& holder = listenerEntity->Add<SubscriptionHolder>();
    holder.subscription = announcer.Announced.Add([&] { ++heard; });
    announcer.Announced.Raise();
    // DestroyNow needs no frame, which fixes the order: the event goes first, then the component
    // still holding a subscription to it.
    Engine::DestroyNow(&announcer.GetEntity());
    Engine::DestroyNow(listenerEntity.Get());  // its subscription's event is already gone
    EXPECT_FALSE(listenerEntity);
    EXPECT_EQ(heard, 1);
}
