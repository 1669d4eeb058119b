/*
 * Checks how a frame pacer hands out deadlines: Next gets the current time and a frame rate and
 * returns when the next frame is due. Times are plain values counted from a fixed Start, so no
 * test sleeps and results can be compared exactly. The tests feed returned deadlines back in, with
 * or without lateness, to cover steady pacing, late frames and a change of rate.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/time/FramePacer.h"

using namespace Engine;
using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

namespace {
const Clock::time_point Start{10s};
}

TEST(FramePacer, DeadlinesAdvanceByExactlyOnePeriodWhateverTheWakeUpDelay) {
    FramePacer pacer(Start, 60);
    Clock::time_point deadline = Start;
    for (int frame = 1; frame <= 600; ++frame) {
        // Every wake-up comes 1.3 ms after the deadline it waited for, as a sleep overshoots.
        deadline = pacer.Next(deadline + 1300us, 60);
        if (frame % 60 == 0) {
            // A sixtieth of a second is no whole number of nanoseconds: sixty steps of 16666666 ns
            // would end 40 ns short of the second, so the pacer has to carry the remainder.
            EXPECT_EQ(deadline, Start + std::chrono::seconds(frame / 60)) << "frame " << frame;
        }
    }
    EXPECT_EQ(pacer.Next(deadline, 60) - deadline, Clock::duration(16666666)) << "a sixtieth of a second";
}

struct LateFrame {
    std::string name;
    Clock::duration work;  // from the frame's deadline to its end
    bool keepsTheGrid;     // the next deadline stays one period after this frame's
};

class FramePacerLateFrames : public ::testing::TestWithParam<LateFrame> {};

TEST_P(FramePacerLateFrames, CatchUpWithinAPeriodAndStartOverAfterAStall) {
    const LateFrame& c = GetParam();
    FramePacer pacer(Start, 50);  // 20 ms periods
    Clock::time_point deadline = pacer.Next(Start, 50);
    ASSERT_EQ(deadline, Start + 20ms);
    Clock::time_point end = deadline + c.work;
    // With 25 ms of work the frame ends at 45 ms and still gets the 40 ms deadline, already past.
    // With 40 ms of work that deadline is exactly one period old and still kept; with 41 ms it is
    // dropped.
    Clock::time_point next = pacer.Next(end, 50);
    if (c.keepsTheGrid) {
        EXPECT_EQ(next, Start + 40ms);
        EXPECT_EQ(pacer.Next(next, 50), Start + 60ms);
    } else {
        EXPECT_EQ(next, end) << "a stall starts the next frame at once";
        EXPECT_EQ(pacer.Next(end, 50), end + 20ms) << "and a new run of deadlines from there";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FramePacerLateFrames,
                         ::testing::Values(LateFrame{"Quick", 3ms, true},
                                           LateFrame{"LongerThanAPeriod", 25ms, true},
                                           LateFrame{"TwoPeriods", 40ms, true},
                                           LateFrame{"StalledPastTwoPeriods", 41ms, false},
                                           LateFrame{"StalledASecond", 1s, false}),
                         [](const auto& info) { return info.param.name; });

TEST(FramePacer, ANewRateTakesOverFromTheLastDeadline) {
    FramePacer pacer(Start, 60);
    Clock::time_point deadline = Start;
    for (int frame = 0; frame < 30; ++frame) deadline = pacer.Next(deadline, 60);
    ASSERT_EQ(deadline, Start + 500ms);
    // The new grid counts from the 500 ms already reached, so its thirtieth deadline falls a full
    // second later, at 1500 ms.
    deadline = pacer.Next(deadline, 30);
    EXPECT_EQ(deadline, Start + 500ms + Clock::duration(33333333));
    for (int frame = 1; frame < 30; ++frame) deadline = pacer.Next(deadline, 30);
    EXPECT_EQ(deadline, Start + 1500ms);
}
