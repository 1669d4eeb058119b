/*
 * Counts physics steps and reads the clocks while frames are advanced by hand, to check how game
 * time, real time and stepping relate. Changing the time scale alters game time and the number of
 * steps, but not real time.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {
class StepCounter : public Component {
public:
    int steps = 0;
    void OnPhysicsStep() override { ++steps; }
};
class TimeTest : public Tarvolin::Testing::EngineTest {};
}  // namespace

TEST_F(TimeTest, PhysicsStepsFollowTheTimeScale) {
    struct Case {
        float scale;
        int expectedSteps;
    };
    // One second of frames at 60 fps: 50 steps of 0.02 s at scale 1.
    for (Case c : {Case{1, 50}, Case{3, 150}, Case{0.5f, 25}, Case{0, 0}}) {
        auto& counter = Entity::Create("C").Add<StepCounter>();
        Frames(1);  // first frame: the component gets its first frame
        // Drops steps made during the warm-up frame.
        counter.steps = 0;
        Time::SetTimeScale(c.scale);
        Frames(60);
        // One step of slack covers time left over between frames and steps.
        EXPECT_NEAR(counter.steps, c.expectedSteps, 1) << "scale " << c.scale;
        Time::SetTimeScale(1);
    }
}

TEST_F(TimeTest, ScaleZeroStopsGameTimeButNotRealTime) {
    Frames(1);
    Time::SetTimeScale(0);
    double game = Time::TimeSinceStart(), real = Time::RealTimeSinceStart();
    Frames(30);
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), game);
    // 30 frames at 60 fps are half a second.
    EXPECT_NEAR(Time::RealTimeSinceStart() - real, 0.5, 1e-6);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.f / 60, 1e-6);
}

TEST_F(TimeTest, AVeryLongFrameRunsAtMostEightSteps) {
    auto& counter = Entity::Create("C").Add<StepCounter>();
    Frames(1);
    counter.steps = 0;
    // One second would need 50 steps of 0.02 s, so the limit applies.
    Tick(1.0f);
    EXPECT_EQ(counter.steps, Time::MaxStepsPerFrame);
}
