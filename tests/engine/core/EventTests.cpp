#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"

using Engine::Event;

TEST(Event, CallsListenersInTheOrderAdded) {
    Event<int> e;
    std::vector<int> seen;
    e.Add([&](int v) { seen.push_back(v * 1); });
    e.Add([&](int v) { seen.push_back(v * 10); });
    e.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 20}));
}

TEST(Event, RaisingWithNoListenersDoesNothing) {
    Event<> e;
    e.Raise();
    EXPECT_EQ(e.Count(), 0u);
}

TEST(Event, ListenerMayRemoveItselfOrALaterOneDuringARaise) {
    Event<> e;
    std::vector<int> seen;
    Event<>::Id first = 0, second = 0;
    first = e.Add([&] {
        seen.push_back(1);
        e.Remove(first);
        e.Remove(second);
    });
    second = e.Add([&] { seen.push_back(2); });
    e.Add([&] { seen.push_back(3); });
    e.Raise();
    e.Raise();
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 3}));
    EXPECT_EQ(e.Count(), 1u);
}

TEST(Event, ListenerAddedDuringARaiseWaitsForTheNext) {
    Event<> e;
    int late = 0;
    e.Add([&] { e.Add([&] { ++late; }); });
    e.Raise();
    EXPECT_EQ(late, 0);
    e.Raise();
    EXPECT_EQ(late, 1);
}
