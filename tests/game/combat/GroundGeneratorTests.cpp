#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/SplineShape.h"
#include "game/combat/GroundGenerator.h"
#include "tests/game/combat/GroundTest.h"

using namespace Engine;
using Tarvolin::Gameplay::GroundGenerator;

namespace {

class GroundGeneratorTest : public Tarvolin::Testing::GroundTest {
protected:
    static SplineShape& Shape(Entity& ground, const std::string& name) {
        for (Transform* road : ground.GetTransform().Children())
            for (Transform* child : road->Children())
                if (child->GetEntity().Name() == name) return *child->GetEntity().Find<SplineShape>();
        ADD_FAILURE() << "no shape " << name;
        return *ground.FindBelow<SplineShape>();
    }
    static Transform& Road(Entity& ground) { return *ground.GetTransform().Children().front(); }
};

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

TEST_F(GroundGeneratorTest, ThreePointsFollowTheNoiseFromTheGeneratorsPositionWithSmoothInnerTangents) {
    Entity& ground = Spawn(GroundJson(R"("roadOffset": [-3, -4], "topPartOffset": [0, -0.8], "length": 3,
        "xMultiplier": 2, "yMultiplier": 4, "curveSmoothness": 0.5, "noiseStep": 0.5, "bottom": 10)"));
    auto& generator = *ground.Find<GroundGenerator>();
    ASSERT_TRUE(generator.Generate());

    // From the generator at (1, 2): x steps by 2; the noise is sampled at (0, 0), (0, 0.5), (0, 1), and gradient
    // noise is exactly one half on the lattice points (0, 0) and (0, 1).
    float middle = 2 + Math::PerlinNoise(0, 0.5f) * 4;
    for (const char* name : {"Main", "Deep", "Lip"}) {
        SCOPED_TRACE(name);
        const auto& points = Shape(ground, name).Points();
        ASSERT_EQ(points.size(), 3u);
        ExpectNear(points[0].position, {1, 4}, "first point");
        ExpectNear(points[1].position, {3, middle}, "middle point");
        ExpectNear(points[2].position, {5, 4}, "last point");
        // Smoothness 0.5 × xMultiplier 2 on the inner point; the ends meet the curve straight.
        ExpectNear(points[1].leftTangent, {-1, 0}, "middle left tangent");
        ExpectNear(points[1].rightTangent, {1, 0}, "middle right tangent");
        for (size_t end : {size_t(0), size_t(2)}) {
            ExpectNear(points[end].leftTangent, {}, "end left tangent");
            ExpectNear(points[end].rightTangent, {}, "end right tangent");
        }
        // Closed `bottom` below the generator.
        EXPECT_FLOAT_EQ(Shape(ground, name).Bottom(), -8);
    }
    EXPECT_EQ(Road(ground).LocalPosition(), Vector3(-3, -4, 0));
    EXPECT_EQ(Shape(ground, "Main").GetTransform().LocalPosition(), Vector3(0.5f, 0, 0));
    EXPECT_EQ(Shape(ground, "Deep").GetTransform().LocalPosition(), Vector3(0.5f, -0.8f, 0));
    Vector3 lip = Shape(ground, "Lip").GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(lip.x, 0.5f);
    EXPECT_FLOAT_EQ(lip.y, -0.8f / 1.65f);
    EXPECT_EQ(generator.LastPos(), Vector3(5, 4, 0));

    // The collider's path is the main shape's surface in the ground's own space (the shape sits at
    // (1, 2) + (-3, -4) + (0.5, 0) in the world, 2.5 left of and 4 below the ground), then its bottom corners.
    std::vector<Vector2> outline = generator.ColliderOutline();
    ASSERT_EQ(outline.size(), 5u);
    ExpectNear(outline[0], {-1.5f, 0}, "surface start");
    ExpectNear(outline[1], {0.5f, middle - 4}, "surface middle");
    ExpectNear(outline[2], {2.5f, 0}, "surface end");
    ExpectNear(outline[3], {2.5f, -12}, "bottom right");
    ExpectNear(outline[4], {-1.5f, -12}, "bottom left");
}

TEST_F(GroundGeneratorTest, ColliderOutlineFollowsTheDrawnCurveBetweenPoints) {
    Entity& ground = Spawn(GroundJson(R"("length": 4, "xMultiplier": 1.5, "yMultiplier": 3, "noiseStep": 0.3)"));
    auto& generator = *ground.Find<GroundGenerator>();
    ASSERT_TRUE(generator.Generate());
    SplineShape& main = Shape(ground, "Main");
    main.SetSamplesPerSegment(4);
    std::vector<Vector2> outline = generator.ColliderOutline();
    std::vector<Vector2> curve = main.SampleCurve();
    ASSERT_EQ(outline.size(), curve.size() + 2);
    Vector2 shift = (main.GetTransform().Position() - ground.GetTransform().Position()).XY();
    for (size_t i = 0; i < curve.size(); ++i) ExpectNear(outline[i], curve[i] + shift, "sample");
}

struct RefusalCase {
    const char* name;
    const char* fields;  // replacing the generator's references
    bool roadMoves;
    friend void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }
};

class GroundGeneratorRefusal : public GroundGeneratorTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(GroundGeneratorRefusal, LeavesTheShapesAsTheyWereAndSaysWhy) {
    std::string json = GroundJson(std::string(R"("roadOffset": [-3, -4], )") + GetParam().fields);
    // The case's own references come last, so they override the fixture's.
    Entity& ground = Spawn(json);
    EXPECT_FALSE(ground.Find<GroundGenerator>()->Generate());
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"GroundGenerator", "Ground"}));
    for (const char* name : {"Main", "Deep", "Lip"}) EXPECT_TRUE(Shape(ground, name).Points().empty()) << name;
    EXPECT_EQ(Road(ground).LocalPosition(), GetParam().roadMoves ? Vector3(-3, -4, 0) : Vector3());
}

INSTANTIATE_TEST_SUITE_P(
    Ground, GroundGeneratorRefusal,
    ::testing::Values(RefusalCase{"NoRoadRoot", R"("roadRoot": null)", false},
                      RefusalCase{"TwoShapes", R"("roadShapes": ["Road/Main", "Road/Deep"])", true},
                      RefusalCase{"FourShapes", R"("roadShapes": ["Road/Main", "Road/Deep", "Road/Lip", "Road/Lip"])", true},
                      RefusalCase{"AMissingShape", R"("roadShapes": ["Road/Main", null, "Road/Lip"])", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GroundGeneratorTest, LengthOutsideThreeToAHundredIsClampedWithAWarning) {
    for (auto [authored, used] : {std::pair{1, 3}, std::pair{500, 100}}) {
        SCOPED_TRACE(authored);
        ClearLog();
        Entity& ground = Spawn(GroundJson(R"("length": )" + std::to_string(authored)));
        EXPECT_TRUE(HasLog(ELogLevel::Warning, {"length"}));
        ASSERT_TRUE(ground.Find<GroundGenerator>()->Generate());
        EXPECT_EQ(Shape(ground, "Main").Points().size(), size_t(used));
    }
}

}  // namespace
