#pragma once
#include <chrono>
#include <cstdint>

namespace Engine {

/// Spaces frames on the real clock at a target rate. Frame n of a run starts at its first deadline plus n periods,
/// computed from the count rather than added up, so the deadlines advance by exactly one period each and a late
/// wake-up on one frame is made up on the next (sleeping for a rounded duration after every frame instead loses
/// about a frame a second at 60). Pure arithmetic on the times it is given: the caller sleeps.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// The first frame may start at `start`; `framesPerSecond` at least 1.
    FramePacer(Clock::time_point start, int framesPerSecond);

    /// When the next frame should start, given that the current one finished at `now` (a frame finished after
    /// its deadline starts the next at once). A frame more than one period late (a dragged window, a debugger)
    /// starts a new run from `now`, so the loop never races through frames to catch up. A changed rate starts a
    /// new run from the previous deadline.
    [[nodiscard]] Clock::time_point Next(Clock::time_point now, int framesPerSecond);

private:
    [[nodiscard]] Clock::duration Offset(int64_t frames) const;
    Clock::time_point runStart;
    int64_t framesInRun = 0;
    int rate;
};

}  // namespace Engine
