/*
 * Eases a value toward a target through caller-owned velocity, with a rational decay in place of
 * the exponential.
 */
#include "engine/ui/Spring.h"

#include <algorithm>

namespace Engine {

float Spring::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // a close fit of exp(-x)
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True once the step passes the target from either side: 0 toward 10 giving 10.2 becomes 10,
    // with the velocity cleared.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

}  // namespace Engine
