#include "engine/time/Time.h"

#include <algorithm>

#include "engine/core/GameClock.h"

namespace Engine {
namespace {
struct State {
    float delta = 0, unscaledDelta = 0, smoothDelta = 1.f / 60;
    double realTime = 0, frameStartGameTime = 0;  // game time itself is the GameClock
    double accumulator = 0;
    uint64_t frames = 0;
    float scale = 1;
    int targetFrameRate = 60;
    bool inPhysics = false;
    float frameDelta = 0;
};
State state;
}  // namespace

float Time::DeltaTime() { return state.inPhysics ? FixedDeltaTime : state.delta; }
float Time::UnscaledDeltaTime() { return state.unscaledDelta; }
float Time::SmoothDeltaTime() { return state.smoothDelta; }
double Time::TimeSinceStart() { return GameClock::Now(); }
double Time::RealTimeSinceStart() { return state.realTime; }
uint64_t Time::FrameCount() { return state.frames; }
float Time::TimeScale() { return state.scale; }
void Time::SetTimeScale(float scale) { state.scale = std::max(0.f, scale); }
int Time::TargetFrameRate() { return state.targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { state.targetFrameRate = std::max(1, framesPerSecond); }

int Time::BeginFrame(float realSeconds) {
    realSeconds = std::max(0.f, realSeconds);
    ++state.frames;
    state.unscaledDelta = realSeconds;
    state.delta = realSeconds * state.scale;
    state.smoothDelta += (realSeconds - state.smoothDelta) * 0.1f;
    state.realTime += realSeconds;
    state.frameStartGameTime = GameClock::Now();
    state.accumulator += state.delta;
    int steps = 0;
    // Tiny epsilon: 0.06 s of game time is three steps even when float addition lands just below.
    while (state.accumulator + 1e-9 >= FixedDeltaTime && steps < MaxStepsPerFrame) {
        state.accumulator -= FixedDeltaTime;
        ++steps;
    }
    // A frame too long for the step budget drops the rest rather than spiralling on later frames.
    if (steps == MaxStepsPerFrame) state.accumulator = std::min(state.accumulator, double(FixedDeltaTime));
    return steps;
}

void Time::BeginPhysicsStep() {
    state.inPhysics = true;
    GameClock::Set(GameClock::Now() + FixedDeltaTime);
}

void Time::EndPhysicsSteps() {
    state.inPhysics = false;
    // Per-frame code sees the end of the frame's game time, whatever the steps added.
    GameClock::Set(state.frameStartGameTime + state.delta);
}

void Time::Reset() {
    state = State{};
    GameClock::Set(0);
}

}  // namespace Engine
