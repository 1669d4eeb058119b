#pragma once

namespace Engine {

/// The standard easing curves. "In" starts slowly, "Out" ends slowly, "InOut" does both. Back overshoots
/// (goes below 0 or above 1 on the way), Elastic oscillates around the end point, Bounce rebounds off it.
enum class EEase {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

/// Eased progress for linear progress `t` in [0, 1] (clamped). Exactly 0 at t = 0 and exactly 1 at t = 1 for
/// every ease, so a finished tween lands on its end value; in between Back and Elastic leave [0, 1].
[[nodiscard]] float Ease(EEase ease, float t);

}  // namespace Engine
