/*
 * Checks the geometry that lines, trails and spline shapes hand to the renderer. Most tests set up
 * a component, run frames and read the vertices the null backend recorded, which are in target
 * pixels, while the StripMesh test calls the builder directly. A band stores a left and a right
 * vertex for each point, and the outer vertices of its two soft rims follow after all the pairs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/LineVisual.h"
#include "engine/render/SplineShape.h"
#include "engine/render/StripMesh.h"
#include "engine/render/TrailVisual.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using Engine::Testing::RenderTest;

namespace {
// The null backend's view: 48 pixels per unit, the world origin at target pixel (270, 480), y down.
Vector2 Target(Vector2 world) { return {270 + world.x * 48, 480 - world.y * 48}; }

// Takes the expected place in world units and converts it, so the tests can state positions
// without working out pixels.
void ExpectAt(const RenderVertex& vertex, Vector2 world) {
    Vector2 expected = Target(world);
    EXPECT_NEAR(vertex.position.x, expected.x, 1e-3f);
    EXPECT_NEAR(vertex.position.y, expected.y, 1e-3f);
}

class Lines : public RenderTest {
protected:
    // Finds the first draw a visual submitted, or null if it drew nothing, so callers assert
    // before using it. The pointer leads into the backend's own list and should be read before
    // more frames run.
    const NullRenderBackend::RecordedDraw* DrawOf(const Visual& visual) const {
        for (const auto& d : Null().Draws())
            if (d.source == visual.InstanceId()) return &d;
        return nullptr;
    }
};
}  // namespace

TEST_F(Lines, TaperFromTheStartWidthAndColourToTheEndOnes) {
    MakeCamera();
    auto& line = Entity::Create("Beam").Add<LineVisual>();
    line.SetPositions({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}});
    line.SetWidths(0.5f, 0.1f);
    line.SetColors(Color{1, 0, 0}, Color{0, 0, 1});
    Frames(1);
    const auto* draw = DrawOf(line);
    ASSERT_NE(draw, nullptr);
    ASSERT_EQ(draw->vertices.size(), 6u + 6u) << "the band's three pairs, then three outer vertices per rim";
    // Three points make two quads of six indices in the band, 12 in all, and each of the two rims
    // adds another 12.
    EXPECT_EQ(draw->indexCount, 12u + 24u);
    ExpectAt(draw->vertices[0], {-1, 0.25f});
    ExpectAt(draw->vertices[1], {-1, -0.25f});
    // Halfway along, the width is (0.5 + 0.1) / 2 = 0.3, so the upper side lies 0.15 above the
    // line.
    ExpectAt(draw->vertices[2], {0, 0.15f});
    ExpectAt(draw->vertices[5], {1, -0.05f});
    EXPECT_EQ(draw->vertices[0].color, (Color{1, 0, 0}));
    EXPECT_EQ(draw->vertices[3].color, (Color{0.5f, 0, 0.5f}));
    EXPECT_EQ(draw->vertices[0].uv.x, 0);
    EXPECT_EQ(draw->vertices[4].uv.x, 1) << "a texture stretches over the whole line";
}

TEST_F(Lines, InLocalSpaceFollowTheirEntity) {
    MakeCamera();
    Entity& entity = Entity::Create("Local");
    entity.GetTransform().SetPosition({2, 1, 0});
    auto& line = entity.Add<LineVisual>();
    line.SetUseWorldSpace(false);
    line.SetPositions({{0, 0, 0}, {1, 0, 0}});
    line.SetWidths(0.2f, 0.2f);
    Frames(1);
    const auto* draw = DrawOf(line);
    ASSERT_NE(draw, nullptr);
    // The entity's (2, 1) is added to the local points, and half the 0.2 width lifts the left side
    // to y = 1.1. The right side of the end point lies at 1 - 0.1 = 0.9.
    ExpectAt(draw->vertices[0], {2, 1.1f});
    ExpectAt(draw->vertices[3], {3, 0.9f});
}

TEST_F(Lines, ReportAPositionPastTheirEnd) {
    auto& line = Entity::Create("Short").Add<LineVisual>();
    line.SetPositionCount(2);
    // Index 5 is outside the two positions. The write is refused with an error naming the entity,
    // and the line does not grow to fit.
    line.SetPosition(5, {1, 1, 0});
    EXPECT_EQ(line.PositionCount(), 2u);
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"Short", "position 5"}));
}

TEST(StripMesh, SkipsRepeatedPointsAndLimitsSharpJoins) {
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
    const StripMesh::Point single[] = {{{0, 0}, 1, Color::White(), 0}, {{0, 0}, 1, Color::White(), 1}};
    StripMesh::Build(single, {0, 0, 1, 1}, vertices, indices);
    EXPECT_TRUE(vertices.empty()) << "two equal points make no band";

    // Out along +x and almost straight back: the mitre would reach far out without its limit.
    const StripMesh::Point hairpin[] = {{{0, 0}, 1, Color::White(), 0},
                                        {{1, 0}, 1, Color::White(), 0.5f},
                                        {{1, 0}, 1, Color::White(), 0.5f},
                                        {{0, 0.05f}, 1, Color::White(), 1}};
    StripMesh::Build(hairpin, {0, 0, 1, 1}, vertices, indices);
    // Four points with one repeat leave three, at two vertices each. No feather is passed, so
    // there is no rim to count.
    ASSERT_EQ(vertices.size(), 6u);
    EXPECT_EQ(indices.size(), 12u);
    // Vertex 2 is the left side at the turn. The width of 1 gives a half-width of 0.5, so the
    // limit of twice that is 1.
    float reach = Vector2::Distance(vertices[2].position, Vector2{1, 0});
    EXPECT_LE(reach, 1.f + 1e-4f) << "at most twice the half-width";
}

TEST_F(Lines, TrailsDropPointsAsTheEntityMovesAndForgetOldOnes) {
    Entity& entity = Entity::Create("Arrow");
    auto& trail = entity.Add<TrailVisual>();
    trail.SetLifetime(0.5f);
    trail.SetMinVertexDistance(0.1f);
    for (int i = 1; i <= 10; ++i) {
        // The first point falls at 0.06. At 0.12 the entity is just 0.06 away, at 0.18 it is 0.12
        // away and drops the next; 0.30, 0.42 and 0.54 follow, and the last step to 0.60 is too
        // short.
        entity.GetTransform().SetPosition({0.06f * float(i), 0, 0});
        Frames(1);
    }
    auto points = trail.Points();
    EXPECT_EQ(points.size(), 5u) << "the first point, then one whenever the entity is 0.1 units from the last";
    for (size_t i = 1; i < points.size(); ++i) EXPECT_GE(Vector2::Distance(points[i - 1], points[i]), 0.1f - 1e-5f);

    Seconds(0.55f);  // standing still: the points moved through expire
    // The wait is longer than the 0.5 second lifetime. One point may remain where the entity now
    // stands.
    EXPECT_LE(trail.Points().size(), 1u);
    // Emission stops before the trail is cleared, otherwise the jump to x = 5 would start a new
    // trail and the list would not stay empty.
    trail.SetEmitting(false);
    trail.Clear();
    entity.GetTransform().SetPosition({5, 0, 0});
    Frames(3);
    EXPECT_TRUE(trail.Points().empty());
}

TEST_F(Lines, TrailsAreWidestAtTheEntity) {
    MakeCamera();
    Entity& entity = Entity::Create("Comet");
    auto& trail = entity.Add<TrailVisual>();
    trail.SetWidths(0.4f, 0);
    trail.SetLifetime(1);
    for (int i = 0; i < 5; ++i) {
        entity.GetTransform().SetPosition({-0.5f * float(i), 0, 0});
        Frames(1);
    }
    const auto* draw = DrawOf(trail);
    ASSERT_NE(draw, nullptr);
    auto width = [&](size_t pair) {
        return Vector2::Distance(draw->vertices[2 * pair].position, draw->vertices[2 * pair + 1].position);
    };
    // Pair 0 is the newest end, at the entity. Recorded positions are pixels, so the 0.4 units
    // become 0.4 * 48 = 19.2.
    EXPECT_NEAR(width(0), 0.4f * 48, 0.5f);
    // Each point has two band vertices and two rim vertices, so the vertex count divided by 4 is
    // the number of pairs and one less is the oldest pair.
    EXPECT_LT(width(draw->vertices.size() / 4 - 1), width(0)) << "the band's pairs come first, then the two rims";
}

TEST_F(Lines, SplineShapesPassThroughTheirPointsAndFillBelowTheCurve) {
    MakeCamera();
    auto& ground = Entity::Create("Ground").Add<SplineShape>();
    ground.SetPoints({{{-5, -4}, {}, {1, 1}}, {{0, -3}, {-1, 0}, {1, 0}}, {{5, -4}, {-1, 1}, {}}});
    ground.SetSamplesPerSegment(8);
    ground.SetBottom(-10);
    auto curve = ground.SampleCurve();
    // Three points make two segments of 8 samples, plus the closing point: 2 * 8 + 1 = 17. The
    // middle point, shared by both segments, therefore sits at index 8 and appears once.
    ASSERT_EQ(curve.size(), 17u);
    EXPECT_EQ(curve.front(), (Vector2{-5, -4}));
    EXPECT_EQ(curve[8], (Vector2{0, -3}));
    EXPECT_EQ(curve.back(), (Vector2{5, -4}));
    EXPECT_GT(ground.Evaluate(0, 0.5f).y, -4) << "the handles lift the curve between its ends";

    Frames(1);
    // DrawOf would return just the first match, but this shape submits two draws, so both are
    // gathered in the order they were recorded.
    std::vector<const NullRenderBackend::RecordedDraw*> draws;
    for (const auto& d : Null().Draws())
        if (d.source == ground.InstanceId()) draws.push_back(&d);
    ASSERT_EQ(draws.size(), 2u) << "the fill, then the edge";
    EXPECT_EQ(draws[0]->vertices.size(), 17u * 2 + 17u) << "each curve point and the one below it, then the rim";
    // In the fill, even vertices lie on the curve and odd ones straight below at the bottom, so
    // vertex 1 has the first point's x and y = -10.
    ExpectAt(draws[0]->vertices[1], {-5, -10});
    EXPECT_EQ(draws[0]->vertices[0].color, ground.FillColor());
    EXPECT_EQ(draws[1]->vertices[0].color, ground.EdgeColor());
}
