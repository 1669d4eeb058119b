/*
 * Runs a ground whose duplicator names one origin shape and two secondary shapes, and checks that
 * the secondaries carry the origin's points and tangents once a frame has run. Spawn builds the
 * entities from template text, Named picks a child shape, and ExpectSameCurve compares two curves
 * point by point. The copying happens while frames run, so a test edits the origin first, calls
 * Frames, and only then reads the copies.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/render/SplineShape.h"
#include "tests/game/combat/GroundTest.h"

using namespace Engine;

namespace {

class GroundSplineDuplicatorTest : public Tarvolin::Testing::GroundTest {
protected:
    /// An origin shape with a curve and two secondary shapes with curves of their own, under one duplicator.
    Entity& Spawn(const std::string& secondaries) {
        // `secondaries` is pasted in as raw JSON, so it must be a whole array, and a null in it
        // stands for a missing shape. Top starts with a single point at (9, 9), which the origin
        // never has, so an untouched Top can be told from a copied one.
        return GroundTest::Spawn(R"({"name": "Ground",
          "components": [{"type": "GroundSplineDuplicator", "originSpline": "Origin", "secondarySplines": )" + secondaries + R"(}],
          "children": [
            {"name": "Origin", "components": [{"type": "SplineShape", "points": [
              {"position": [-2, 1], "rightTangent": [0.5, 0.25]},
              {"position": [0, 1.5], "leftTangent": [-0.5, 0], "rightTangent": [0.5, 0]},
              {"position": [2, 0.5], "leftTangent": [-0.75, 0.1]}]}]},
            {"name": "Top", "transform": {"position": [0, -0.4]},
             "components": [{"type": "SplineShape", "bottom": -3, "points": [{"position": [9, 9]}]}]},
            {"name": "Lip", "components": [{"type": "SplineShape", "bottom": -4}]}]})");
    }
    static SplineShape& Named(Entity& root, const char* name) {
        for (Transform* child : root.GetTransform().Children())
            if (child->GetEntity().Name() == name) return *child->GetEntity().Find<SplineShape>();
        // ADD_FAILURE only records the failure and a reference still has to be returned, so a
        // wrong name falls back to some shape below the root.
        ADD_FAILURE() << "no shape " << name;
        return *root.FindBelow<SplineShape>();
    }
    static void ExpectSameCurve(const SplineShape& copy, const SplineShape& origin) {
        // Guards the indexing below. ASSERT leaves only this helper, so the calling test goes on.
        ASSERT_EQ(copy.Points().size(), origin.Points().size());
        for (size_t i = 0; i < copy.Points().size(); ++i) {
            EXPECT_EQ(copy.Points()[i].position, origin.Points()[i].position) << i;
            EXPECT_EQ(copy.Points()[i].leftTangent, origin.Points()[i].leftTangent) << i;
            EXPECT_EQ(copy.Points()[i].rightTangent, origin.Points()[i].rightTangent) << i;
        }
    }
};

TEST_F(GroundSplineDuplicatorTest, EveryFrameSecondaryShapesTakeTheOriginsPointsAndTangentsAndKeepTheirOwnPlace) {
    Entity& root = Spawn(R"(["Top", "Lip"])");
    SplineShape& origin = Named(root, "Origin");
    Frames(1);
    for (const char* name : {"Top", "Lip"}) ExpectSameCurve(Named(root, name), origin);
    EXPECT_FLOAT_EQ(Named(root, "Top").Bottom(), -3);
    EXPECT_FLOAT_EQ(Named(root, "Lip").Bottom(), -4);
    EXPECT_EQ(Named(root, "Top").GetTransform().LocalPosition(), Vector3(0, -0.4f, 0));

    // A designer's change to the origin reaches the copies on the next frame.
    auto points = origin.Points();
    points[1].position = {0.25f, 2};
    points[1].rightTangent = {1, -0.5f};
    // `points` is a copy, so the edits above reach the shape only through this call.
    origin.SetPoints(points);
    Frames(1);
    for (const char* name : {"Top", "Lip"}) ExpectSameCurve(Named(root, name), origin);
}

TEST_F(GroundSplineDuplicatorTest, CopiesNothingWhileASecondaryShapeIsMissing) {
    Entity& root = Spawn(R"(["Top", null])");
    Frames(2);
    // Top's own reference is good, yet it keeps its one authored point: a single null holds back
    // the whole copy.
    ASSERT_EQ(Named(root, "Top").Points().size(), 1u);
    EXPECT_EQ(Named(root, "Top").Points()[0].position, Vector2(9, 9));
}

}  // namespace
