#include "engine/time/Time.h"

#include <algorithm>

#include "engine/core/GameClock.h"

namespace Engine {
namespace {
struct TimeState {
    float delta = 0, unscaledDelta = 0, smoothDelta = 1.f / 60;
    double realTime = 0, frameStartGameTime = 0;  // game time itself is the GameClock
    double accumulator = 0;
    uint64_t frames = 0;
    float scale = 1;
    int targetFrameRate = 60;
    bool inPhysics = false;
    float frameDelta = 0;
};
TimeState timeState;
}  // namespace

float Time::DeltaTime() { return timeState.inPhysics ? FixedDeltaTime : timeState.delta; }
float Time::UnscaledDeltaTime() { return timeState.unscaledDelta; }
float Time::SmoothDeltaTime() { return timeState.smoothDelta; }
double Time::TimeSinceStart() { return GameClock::Now(); }
double Time::RealTimeSinceStart() { return timeState.realTime; }
uint64_t Time::FrameCount() { return timeState.frames; }
float Time::TimeScale() { return timeState.scale; }
void Time::SetTimeScale(float scale) { timeState.scale = std::max(0.f, scale); }
int Time::TargetFrameRate() { return timeState.targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { timeState.targetFrameRate = std::max(1, framesPerSecond); }

int Time::BeginFrame(float realSeconds) {
    realSeconds = std::max(0.f, realSeconds);
    ++timeState.frames;
    timeState.unscaledDelta = realSeconds;
    timeState.delta = realSeconds * timeState.scale;
    timeState.smoothDelta += (realSeconds - timeState.smoothDelta) * 0.1f;
    timeState.realTime += realSeconds;
    timeState.frameStartGameTime = GameClock::Now();
    timeState.accumulator += timeState.delta;
    int steps = 0;
    // Tiny epsilon: 0.06 s of game time is three steps even when float addition lands just below.
    while (timeState.accumulator + 1e-9 >= FixedDeltaTime && steps < MaxStepsPerFrame) {
        timeState.accumulator -= FixedDeltaTime;
        ++steps;
    }
    // A frame too long for the step budget drops the rest rather than spiralling on later frames.
    if (steps == MaxStepsPerFrame) timeState.accumulator = std::min(timeState.accumulator, double(FixedDeltaTime));
    return steps;
}

void Time::BeginPhysicsStep() {
    timeState.inPhysics = true;
    GameClock::Set(GameClock::Now() + FixedDeltaTime);
}

void Time::EndPhysicsSteps() {
    timeState.inPhysics = false;
    // Per-frame code sees the end of the frame's game time, whatever the steps added.
    GameClock::Set(timeState.frameStartGameTime + timeState.delta);
}

void Time::Reset() {
    timeState = TimeState{};
    GameClock::Set(0);
}

}  // namespace Engine
