#pragma once
#include "engine/core/Math.h"

namespace Tarvolin::Utilities {

/// A parabolic arc between two points, for anything that should look thrown without flying by physics.
class MathParabola {
public:
    /// The point `t` of the way from `start` to `end` (t clamped to [0, 1] along the line), raised by
    /// 4·height·t − 4·height·t² with t unclamped: the arc peaks `height` above the line at t = 0.5. World units.
    [[nodiscard]] static Engine::Vector2 Parabola(Engine::Vector2 start, Engine::Vector2 end, float height, float t);
    [[nodiscard]] static Engine::Vector3 Parabola(Engine::Vector3 start, Engine::Vector3 end, float height, float t);

private:
    [[nodiscard]] static float Rise(float height, float t) { return 4 * height * t - 4 * height * t * t; }
};

}  // namespace Tarvolin::Utilities
