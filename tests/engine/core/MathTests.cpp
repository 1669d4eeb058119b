/*
 * Checks the math helpers mostly through tables of inputs and expected results, with the edge
 * cases placed beside the ordinary ones. Rounding and clamping are compared exactly, while angles,
 * rotation and ping-pong allow a small float tolerance. Perlin noise is sampled over a grid
 * instead, for its bounds, spread and smoothness, and is then checked to be independent of the
 * random seed.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

using namespace Engine;

namespace {
struct AngleCase {
    Vector2 from, to;
    float unsignedDegrees, signedDegrees;
};
}  // namespace

TEST(Math, AngleAndSignedAngleMeasureFromTheFirstVectorCounterClockwise) {
    // Opposite vectors give +180 in both orders, and a zero vector gives 0. The last case lies
    // just below the negative x axis: atan(0.001) is about 0.0573 degrees, so the angle is
    // 179.9427 and the signed one has already turned negative.
    const AngleCase cases[] = {
        {{1, 0}, {0, 1}, 90, 90},        {{1, 0}, {0, -1}, 90, -90},    {{0, 3}, {-2, 0}, 90, 90},
        {{1, 0}, {1, 1}, 45, 45},        {{1, 1}, {1, 0}, 45, -45},     {{5, 0}, {0.5f, 0}, 0, 0},
        {{1, 0}, {-1, 0}, 180, 180},     {{-1, 0}, {1, 0}, 180, 180},   {{0, 0}, {1, 0}, 0, 0},
        {{1, 0}, {-1, -1e-3f}, 179.94270f, -179.94270f},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.from.x << "," << c.from.y << ") to (" << c.to.x << "," << c.to.y << ")");
        EXPECT_NEAR(Math::Angle(c.from, c.to), c.unsignedDegrees, 1e-3f);
        EXPECT_NEAR(Math::SignedAngle(c.from, c.to), c.signedDegrees, 1e-3f);
    }
}

TEST(Math, PingPongBouncesBetweenZeroAndLength) {
    // The value runs up to the length and back, with a period of twice the length. For length 3, t
    // = 4 is one past the top and gives 2, and 7.5 wraps to 1.5. Negative t mirrors positive t,
    // and a length of zero or less gives 0.
    const struct {
        float t, length, expected;
    } cases[] = {
        {0, 3, 0}, {1, 3, 1}, {3, 3, 3}, {4, 3, 2}, {6, 3, 0}, {7.5f, 3, 1.5f}, {-1, 3, 1}, {-4, 3, 2}, {2, 0, 0}, {2, -1, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(Math::PingPong(c.t, c.length), c.expected, 1e-5f) << "t " << c.t << " length " << c.length;
}

TEST(Math, RoundToIntSendsHalvesToTheEvenNeighbour) {
    // Only exact halves go to the even side: 2.5 gives 2 and 3.5 gives 4, while 2.4999 and 2.5001
    // round to the nearest as usual.
    const struct {
        float value;
        int expected;
    } cases[] = {
        {0.5f, 0},   {1.5f, 2},   {2.5f, 2},   {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
        {2.4999f, 2}, {2.5001f, 3}, {-2.6f, -3}, {7, 7},      {0, 0},     {-0.f, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Math::RoundToInt(c.value), c.expected) << c.value;
}

TEST(Math, RoundToIntSaturatesValuesOutsideTheIntRange) {
    // Converting an out-of-range float to int directly is undefined in C++, so the limits and the
    // 0 for not-a-number have to be produced on purpose.
    EXPECT_EQ(Math::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Math::RoundToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Math::RoundToInt(std::numeric_limits<float>::infinity()), std::numeric_limits<int>::max());
    EXPECT_EQ(Math::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Math, ClampToIntKeepsValuesInsideTheBoundsAndNotANumberAtTheLowOne) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // The fraction is cut off, not rounded: 4095.9 gives 4095. Values outside the bounds,
    // infinities included, end on the nearer bound.
    const struct {
        double value;
        int expected;
    } cases[] = {
        {7, 7}, {-3.75, 1}, {1e30, 4096}, {infinity, 4096}, {-infinity, 1}, {std::nan(""), 1}, {4095.9, 4095},
    };
    for (const auto& c : cases) EXPECT_EQ(Math::ClampToInt(c.value, 1, 4096), c.expected) << c.value;
    EXPECT_EQ(Math::ClampToInt(1e300, 0, std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

TEST(Math, RotateTurnsCounterClockwiseAndKeepsLength) {
    // A quarter turn takes (0, 2) to (-2, 0). Angles past a full turn wrap, so 450 degrees acts as
    // 90.
    const struct {
        Vector2 v;
        float degrees;
        Vector2 expected;
    } cases[] = {
        {{1, 0}, 90, {0, 1}},      {{1, 0}, -90, {0, -1}},  {{0, 2}, 90, {-2, 0}},       {{3, 4}, 180, {-3, -4}},
        {{3, 4}, 360, {3, 4}},     {{1, 0}, 450, {0, 1}},   {{1, 0}, 45, {0.70710678f, 0.70710678f}},
    };
    for (const auto& c : cases) {
        Vector2 r = Math::Rotate(c.v, c.degrees);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5f) << c.degrees;
        EXPECT_NEAR(r.y, c.expected.y, 1e-5f) << c.degrees;
        EXPECT_NEAR(r.Length(), c.v.Length(), 1e-5f);
    }
}

TEST(Math, PerlinNoiseStaysInUnitRangeAndVariesSmoothly) {
    // Each extreme starts at the opposite end of the range, so samples can only pull the two
    // apart.
    float lowest = 1, highest = 0;
    for (int i = -200; i <= 200; ++i) {
        for (int j = -200; j <= 200; ++j) {
            // The steps are not round fractions of the lattice spacing of 1, so samples land at
            // many different places inside the cells.
            float x = i * 0.0731f, y = j * 0.0577f;
            float n = Math::PerlinNoise(x, y);
            ASSERT_GE(n, 0.f) << x << "," << y;
            ASSERT_LE(n, 1.f) << x << "," << y;
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
            // A step of 0.001 in x may move the result by at most 0.01; a jump at a cell border
            // would show up here.
            EXPECT_NEAR(Math::PerlinNoise(x + 1e-3f, y), n, 0.01f) << x << "," << y;
        }
    }
    // Noise that collapsed to a constant or a narrow band would pass the bounds alone.
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
}

TEST(Math, PerlinNoiseIsHalfOnLatticePointsAndForNonFiniteInput) {
    for (float x : {0.f, 1.f, -3.f, 1000.f, 1e9f})
        for (float y : {0.f, 2.f, -7.f}) EXPECT_FLOAT_EQ(Math::PerlinNoise(x, y), 0.5f) << x << "," << y;
    EXPECT_FLOAT_EQ(Math::PerlinNoise(std::numeric_limits<float>::quiet_NaN(), 0.3f), 0.5f);
    EXPECT_FLOAT_EQ(Math::PerlinNoise(0.3f, std::numeric_limits<float>::infinity()), 0.5f);
}

TEST(Math, PerlinNoiseDependsOnlyOnItsInputsNotOnTheRandomSeed) {
    Random::Seed(1);
    float first = Math::PerlinNoise(12.34f, -5.67f);
    Random::Seed(2);
    EXPECT_EQ(Math::PerlinNoise(12.34f, -5.67f), first);
    // Half a unit further along x has to give another value, otherwise a constant function would
    // pass the comparison above.
    EXPECT_NE(Math::PerlinNoise(12.84f, -5.67f), first);
}
