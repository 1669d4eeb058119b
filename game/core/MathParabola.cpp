/*
 * Both overloads interpolate along the straight line, then lift only y by Rise: with height 2 and
 * t 0.25 the point sits 1.5 above the line.
 */
#include "game/core/MathParabola.h"

namespace Tarvolin::Utilities {

Engine::Vector2 MathParabola::Parabola(Engine::Vector2 start, Engine::Vector2 end, float height, float t) {
    Engine::Vector2 point = Engine::Math::Lerp(start, end, t);
    return {point.x, point.y + Rise(height, t)};
}

Engine::Vector3 MathParabola::Parabola(Engine::Vector3 start, Engine::Vector3 end, float height, float t) {
    Engine::Vector3 point = Engine::Math::Lerp(start, end, t);
    return {point.x, point.y + Rise(height, t), point.z};
}

}  // namespace Tarvolin::Utilities
