#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Entity.h"
#include "engine/routines/Routines.h"
#include "tests/support/EngineTest.h"

// Release builds compile assertions out: there these contracts go unchecked, and so do these tests.
#ifndef NDEBUG
namespace Engine {
namespace {

class Host : public Component {};

class RoutineDeathTest : public Tarvolin::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = &Entity::Create("Host").Add<Host>();
    }
    Host* host = nullptr;
};

Routine OneFrame() { co_await NextFrame(); }

// A routine object left empty by a move has no frame: running it would resume nothing.
TEST_F(RoutineDeathTest, StartingAMovedFromRoutineStopsTheProgram) {
    Routine routine = OneFrame();
    Routine taken = std::move(routine);
    EXPECT_DEATH((void)StartRoutine(*host, std::move(routine)),
                 "StartRoutine: the routine was already started or moved from");
}

Routine AwaitsAMovedFromChild() {
    Routine child = OneFrame();
    Routine taken = std::move(child);
    co_await std::move(child);
}

TEST_F(RoutineDeathTest, AwaitingAMovedFromRoutineStopsTheProgram) {
    EXPECT_DEATH((void)StartRoutine(*host, AwaitsAMovedFromChild()),
                 "co_await: the routine was already started or moved from");
}

// Stopping every routine while the scheduler walks them would free the frame it is resuming.
Routine ResetsTheSchedulerFromInside() {
    co_await NextFrame();
    Routines::Reset();
}

TEST_F(RoutineDeathTest, ResettingTheSchedulerFromInsideARoutineStopsTheProgram) {
    EXPECT_DEATH(
        {
            (void)StartRoutine(*host, ResetsTheSchedulerFromInside());
            Frames(1);
        },
        "Routines::Reset during a walk");
}

}  // namespace
}  // namespace Engine
#endif
