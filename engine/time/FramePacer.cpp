/*
 * Computes each frame deadline as a run start plus a whole frame count at the current rate. Next
 * handles a rate change first, then lateness, and either restarts the run or counts one more
 * frame.
 */
#include "engine/time/FramePacer.h"

#include <algorithm>

namespace Engine {

FramePacer::FramePacer(Clock::time_point start, int framesPerSecond)
    : runStart(start), rate(std::max(1, framesPerSecond)) {}

FramePacer::Clock::duration FramePacer::Offset(int64_t frames) const {
    // Whole seconds and the remainder separately: exact, and no overflow over a long session.
    using std::chrono::seconds;
    auto whole = seconds(frames / rate);
    // Frame 90 at rate 60 is 1 s plus 30 s / 60, so 1.5 s.
    auto rest = std::chrono::duration_cast<Clock::duration>(seconds(frames % rate)) / rate;
    return std::chrono::duration_cast<Clock::duration>(whole) + rest;
}

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point now, int framesPerSecond) {
    framesPerSecond = std::max(1, framesPerSecond);
    // Must be computed before the rate changes, because framesInRun counts periods of the old
    // rate.
    Clock::time_point previous = runStart + Offset(framesInRun);
    if (framesPerSecond != rate) {
        runStart = previous;
        framesInRun = 0;
        rate = framesPerSecond;
    }
    Clock::time_point next = runStart + Offset(framesInRun + 1);
    if (now - next > Offset(1)) {
        runStart = now;
        framesInRun = 0;
        return now;
    }
    ++framesInRun;
    return next;
}

}  // namespace Engine
