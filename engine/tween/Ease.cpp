/*
 * Turns linear progress into eased progress with stateless closed-form curves. Ease handles the
 * two ends itself and passes only values strictly between 0 and 1 to Curve, which picks the
 * formula. The three bounce eases share OutBounce, mirrored or halved as needed.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace Engine {
namespace {
// With this value InBack dips to about -0.1 near t = 0.42 before it rises to 1.
constexpr float BackOvershoot = 1.70158f;
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;
constexpr float ElasticPeriod = 2 * Math::Pi / 3;
constexpr float ElasticInOutPeriod = 2 * Math::Pi / 4.5f;

float OutBounce(float t) {
    // Four parabolic arcs, each lower than the last; 7.5625 = 2.75² makes the first arc reach 1 at t = 1 / 2.75.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    // Moves t to the middle of the second arc, where the value is lowest at 0.75. Its edges lie
    // 0.5 / d away and add 0.25, so it meets its neighbours at 1.
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Curve(EEase ease, float t) {
    using std::cos, std::sin, std::pow;
    constexpr float pi = Math::Pi;
    switch (ease) {
        case EEase::Linear: return t;
        case EEase::InSine: return 1 - cos(t * pi / 2);
        case EEase::OutSine: return sin(t * pi / 2);
        case EEase::InOutSine: return -(cos(pi * t) - 1) / 2;
        case EEase::InQuad: return t * t;
        case EEase::OutQuad: return 1 - (1 - t) * (1 - t);
        // The second half mirrors the first: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        case EEase::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - pow(-2 * t + 2, 2.f) / 2;
        case EEase::InCubic: return t * t * t;
        case EEase::OutCubic: return 1 - pow(1 - t, 3.f);
        case EEase::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - pow(-2 * t + 2, 3.f) / 2;
        case EEase::InBack: return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
        case EEase::OutBack:
            return 1 + (BackOvershoot + 1) * pow(t - 1, 3.f) + BackOvershoot * pow(t - 1, 2.f);
        case EEase::InOutBack: {
            constexpr float c = BackInOutOvershoot;
            return t < 0.5f ? pow(2 * t, 2.f) * ((c + 1) * 2 * t - c) / 2
                            : (pow(2 * t - 2, 2.f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        // Near t = 0 this is still about -0.0005, one reason Ease returns the ends itself.
        case EEase::InElastic: return -pow(2.f, 10 * t - 10) * sin((t * 10 - 10.75f) * ElasticPeriod);
        case EEase::OutElastic: return pow(2.f, -10 * t) * sin((t * 10 - 0.75f) * ElasticPeriod) + 1;
        case EEase::InOutElastic:
            return t < 0.5f ? -(pow(2.f, 20 * t - 10) * sin((20 * t - 11.125f) * ElasticInOutPeriod)) / 2
                            : pow(2.f, -20 * t + 10) * sin((20 * t - 11.125f) * ElasticInOutPeriod) / 2 + 1;
        case EEase::InBounce: return 1 - OutBounce(1 - t);
        case EEase::OutBounce: return OutBounce(t);
        case EEase::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only for a value outside the enumerators, which then behaves as Linear.
    return t;
}
}  // namespace

// The first test is written as a negation so that NaN also gives 0 instead of reaching the curves.
float Ease(EEase ease, float t) {
    // The closed forms only come near their end points (elastic's sine, bounce's last arc): pin them exactly.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return Curve(ease, t);
}

}  // namespace Engine
