#pragma once
#include <cstdint>

namespace Engine {

/// Game time (scaled by the time scale) and real time, as seen by the current frame. The frame loop
/// advances it; everything else only reads it (and sets the scale and the target frame rate).
class Time {
public:
    /// Game seconds of this frame: the real frame time times the time scale.
    [[nodiscard]] static float DeltaTime();
    /// Real seconds of this frame, whatever the time scale.
    [[nodiscard]] static float UnscaledDeltaTime();
    /// Real frame time smoothed over recent frames, for frame-rate displays and quality decisions.
    [[nodiscard]] static float SmoothDeltaTime();
    /// Game seconds since start: stops while the time scale is 0.
    [[nodiscard]] static double TimeSinceStart();
    /// Real seconds since start.
    [[nodiscard]] static double RealTimeSinceStart();
    [[nodiscard]] static uint64_t FrameCount();

    [[nodiscard]] static float TimeScale();
    /// 0 pauses game time, physics steps and game-time waits; real-time waits and tweens go on. Negative is 0.
    static void SetTimeScale(float scale);

    /// Game seconds of one physics step.
    static constexpr float FixedDeltaTime = 0.02f;
    static constexpr int MaxStepsPerFrame = 8;

    [[nodiscard]] static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Frame loop only: starts a frame of `realSeconds`; returns how many physics steps it runs.
    static int BeginFrame(float realSeconds);
    /// Frame loop only: game time inside one physics step.
    static void BeginPhysicsStep();
    static void EndPhysicsSteps();
    /// Back to the start state (scale 1, nothing elapsed); tests and program start.
    static void Reset();
};

}  // namespace Engine
