/*
 * Samples a parabolic arc at chosen values of `t` and compares the points with a table. The same
 * rows drive both the 2D and the 3D overload.
 */
#include <gtest/gtest.h>

#include "game/core/MathParabola.h"
#include "tests/support/CaseName.h"

using Tarvolin::Utilities::MathParabola;

namespace {

struct ParabolaArcCase {
    const char* name;
    float t;
    Engine::Vector2 expected;  // from (0, 0) to (4, 0) with a peak height of 2
};

class MathParabolaTest : public ::testing::TestWithParam<ParabolaArcCase> {};

TEST_P(MathParabolaTest, TheArcRunsAlongTheClampedLineRaisedByTheUnclampedRise) {
    Engine::Vector2 point = MathParabola::Parabola(Engine::Vector2{0, 0}, Engine::Vector2{4, 0}, 2, GetParam().t);
    EXPECT_NEAR(point.x, GetParam().expected.x, 1e-5f);
    EXPECT_NEAR(point.y, GetParam().expected.y, 1e-5f);
    // The same arc at a constant depth of 3: the height must match the 2D result and z must stay
    // untouched.
    Engine::Vector3 deep = MathParabola::Parabola(Engine::Vector3{0, 0, 3}, Engine::Vector3{4, 0, 3}, 2, GetParam().t);
    EXPECT_NEAR(deep.y, GetParam().expected.y, 1e-5f);
    EXPECT_FLOAT_EQ(deep.z, 3);
}

// The heights follow 4 * 2 * t * (1 - t): 2 at t = 0.5, 0 at t = 1, and 8 * 1.5 * -0.5 = -6 at t =
// 1.5, where x is held at 4.
INSTANTIATE_TEST_SUITE_P(Points, MathParabolaTest,
                         ::testing::Values(ParabolaArcCase{"Start", 0, {0, 0}}, ParabolaArcCase{"Peak", 0.5f, {2, 2}},
                                           ParabolaArcCase{"End", 1, {4, 0}},
                                           // Past the end the line stops but the rise goes on falling.
                                           ParabolaArcCase{"PastTheEnd", 1.5f, {4, -6}}),
                         Tarvolin::Testing::ByName{});

}  // namespace
