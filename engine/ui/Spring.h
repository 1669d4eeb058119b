#pragma once

namespace Engine {

/// A critically damped spring: scroll views' elastic edges and carousel snaps ease toward their target with it.
class Spring {
public:
    /// Moves `current` toward `target` so that it arrives in about `smoothTime` seconds without overshooting;
    /// `velocity` (units per second) carries the motion from one call to the next.
    [[nodiscard]] static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
};

}  // namespace Engine
