#include "engine/core/Math.h"

#include <limits>

namespace Engine::Math {
namespace {

constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

/// Quintic ease that gives the noise a continuous second derivative across cell borders.
constexpr float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

/// Lattice coordinate of a floored noise input, wrapped to 32 bits. Floats this large have no fraction,
/// so the wrap only repeats the lattice every 2^32 units and keeps the integer conversion defined.
uint32_t LatticeIndex(float floored) {
    double wrapped = std::fmod(double(floored), 4294967296.0);
    return uint32_t(int64_t(wrapped));
}

/// Integer hash of a lattice corner (a 32-bit finaliser with good avalanche); the noise needs no table or RNG.
uint32_t HashCorner(uint32_t ix, uint32_t iy) {
    uint32_t h = ix * 0x8da6b343u ^ iy * 0xd8163841u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

/// Dot product of the corner's unit gradient (one of eight directions) with the offset from that corner.
float CornerContribution(uint32_t ix, uint32_t iy, float dx, float dy) {
    constexpr float D = 0.70710678f;
    constexpr Vector2 Gradients[8] = {{1, 0}, {D, D}, {0, 1}, {-D, D}, {-1, 0}, {-D, -D}, {0, -1}, {D, -D}};
    Vector2 g = Gradients[HashCorner(ix, iy) & 7u];
    return g.x * dx + g.y * dy;
}

}  // namespace

float Angle(Vector2 from, Vector2 to) {
    // atan2 of |cross| and dot needs no normalising and stays exact near 0 and 180, where acos loses precision;
    // a zero vector gives atan2(0, 0) = 0.
    return Atan2Deg(std::fabs(Cross(from, to)), Vector2::Dot(from, to));
}

float SignedAngle(Vector2 from, Vector2 to) {
    float degrees = Atan2Deg(Cross(from, to), Vector2::Dot(from, to));
    // Opposite vectors give +180 or -180 depending on the sign of a zero cross product; report one value.
    return degrees <= -180.f ? 180.f : degrees;
}

float PingPong(float t, float length) {
    if (!(length > 0)) return 0;
    float period = 2 * length;
    float phase = Clamp(t - std::floor(t / period) * period, 0.f, period);
    return length - std::fabs(phase - length);
}

int RoundToInt(float v) {
    // Saturate instead of converting out-of-range values, which is undefined; NaN has no integer and reads as 0.
    if (std::isnan(v)) return 0;
    double value = v;
    double lower = std::floor(value);
    double fraction = value - lower;
    double rounded = fraction < 0.5 ? lower : fraction > 0.5 ? lower + 1 : (std::fmod(lower, 2.0) == 0 ? lower : lower + 1);
    constexpr double Min = std::numeric_limits<int>::min();
    constexpr double Max = std::numeric_limits<int>::max();
    return int(Clamp(rounded, Min, Max));
}

int ClampToInt(double value, int lo, int hi) {
    if (std::isnan(value)) return lo;
    return int(Clamp(value, double(lo), double(hi)));
}

Vector2 Rotate(Vector2 v, float degrees) {
    // Reduce and evaluate in double so that large angles keep their precision.
    double radians = std::fmod(double(degrees), 360.0) * (3.14159265358979323846 / 180.0);
    double c = std::cos(radians);
    double s = std::sin(radians);
    return {float(v.x * c - v.y * s), float(v.x * s + v.y * c)};
}

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    float fx = std::floor(x);
    float fy = std::floor(y);
    float dx = x - fx;
    float dy = y - fy;
    uint32_t ix = LatticeIndex(fx);
    uint32_t iy = LatticeIndex(fy);
    float bottom = LerpUnclamped(CornerContribution(ix, iy, dx, dy), CornerContribution(ix + 1, iy, dx - 1, dy), Fade(dx));
    float top = LerpUnclamped(CornerContribution(ix, iy + 1, dx, dy - 1), CornerContribution(ix + 1, iy + 1, dx - 1, dy - 1),
                              Fade(dx));
    float noise = LerpUnclamped(bottom, top, Fade(dy));
    // With unit gradients 2D gradient noise lies within +-sqrt(2)/2; scale that span onto [0, 1].
    return Clamp01(0.5f + noise * 0.70710678f);
}

}  // namespace Engine::Math
