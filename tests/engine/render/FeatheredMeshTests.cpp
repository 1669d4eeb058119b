// The pixel-wide fading rims that give filled shapes and bands smooth edges, and the closed seams of their meshes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/FillMesh.h"
#include "engine/render/SplineShape.h"
#include "engine/render/StripMesh.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;

namespace {
constexpr float Feather = 0.25f;
const Color Grass{0.3f, 0.6f, 0.2f, 1};

struct Mesh {
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
};

/// Each undirected triangle edge with how many triangles use it. In a mesh without seams an inner edge is used
/// twice; a mesh whose neighbouring quads had their own vertices would show only edges used once.
std::vector<std::pair<std::pair<int, int>, int>> EdgeUses(const Mesh& mesh) {
    std::vector<std::pair<std::pair<int, int>, int>> uses;
    auto add = [&](int a, int b) {
        std::pair<int, int> edge = a < b ? std::pair{a, b} : std::pair{b, a};
        for (auto& [known, count] : uses)
            if (known == edge) return void(++count);
        uses.push_back({edge, 1});
    };
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        add(mesh.indices[i], mesh.indices[i + 1]);
        add(mesh.indices[i + 1], mesh.indices[i + 2]);
        add(mesh.indices[i + 2], mesh.indices[i]);
    }
    return uses;
}

float DistanceToLine(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 d = b - a, v = p - a;
    return std::fabs(d.x * v.y - d.y * v.x) / d.Length();
}

int SharedEdges(const Mesh& mesh) {
    int shared = 0;
    for (const auto& use : EdgeUses(mesh)) shared += use.second == 2;
    return shared;
}

struct Shape {
    std::string name;
    std::vector<Vector2> line;  // the strip's path, or the fill's top (its bottom lies 5 units below)
};

const std::vector<Shape> Shapes = {
    {"Flat", {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}}},
    {"Hill", {{-2, 0}, {-1, 0.8f}, {0, 1.2f}, {1, 0.8f}, {2, 0}}},
    {"RightToLeft", {{2, 0}, {1, 0.5f}, {0, 0}, {-1, 0.5f}}},
    {"WithARepeat", {{-1, 0}, {0, 0.3f}, {0, 0.3f}, {1, 0}}},
};

size_t DistinctPoints(const std::vector<Vector2>& line) {
    size_t count = 0;
    for (size_t i = 0; i < line.size(); ++i) count += i == 0 || !(line[i] == line[i - 1]);
    return count;
}

Mesh Strip(const Shape& shape, float feather) {
    std::vector<StripMesh::Point> points;
    for (Vector2 p : shape.line) points.push_back({p, 0.5f, Grass, 0});
    Mesh mesh;
    StripMesh::Build(points, {0, 0, 1, 1}, mesh.vertices, mesh.indices, feather);
    return mesh;
}

Mesh Fill(const Shape& shape, float feather) {
    std::vector<Vector2> bottom;
    for (Vector2 p : shape.line) bottom.push_back({p.x, -5});
    Mesh mesh;
    FillMesh::Build(shape.line, bottom, Grass, feather, mesh.vertices, mesh.indices);
    return mesh;
}

class FeatheredMeshes : public ::testing::TestWithParam<Shape> {};
}  // namespace

TEST_P(FeatheredMeshes, StripRimsFadeToNothingAFeatherOutsideEachSide) {
    const Shape& shape = GetParam();
    size_t n = DistinctPoints(shape.line);
    Mesh mesh = Strip(shape, Feather);
    ASSERT_EQ(mesh.vertices.size(), 4 * n);
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        const RenderVertex& left = mesh.vertices[2 * i];
        const RenderVertex& right = mesh.vertices[2 * i + 1];
        const RenderVertex& leftOuter = mesh.vertices[2 * n + i];
        const RenderVertex& rightOuter = mesh.vertices[3 * n + i];
        EXPECT_EQ(left.color, Grass);
        EXPECT_EQ(leftOuter.color, Grass.WithAlpha(0)) << "the rim keeps the colour and fades it out";
        EXPECT_EQ(rightOuter.color, Grass.WithAlpha(0));
        EXPECT_GT(Vector2::Dot(leftOuter.position - left.position, left.position - right.position), 0)
            << "the left rim lies outside the band";
        EXPECT_GT(Vector2::Dot(rightOuter.position - right.position, right.position - left.position), 0);
        EXPECT_EQ(leftOuter.uv, left.uv);
    }
    // The rim is a feather wide all along: each outer vertex lies that far from the band's side at both its
    // segments (the mitre keeps the width at the joins).
    for (size_t i = 0; i + 1 < n; ++i) {
        SCOPED_TRACE("segment " + std::to_string(i));
        for (size_t end : {i, i + 1}) {
            EXPECT_NEAR(DistanceToLine(mesh.vertices[2 * n + end].position, mesh.vertices[2 * i].position,
                                       mesh.vertices[2 * i + 2].position), Feather, 1e-4f);
            EXPECT_NEAR(DistanceToLine(mesh.vertices[3 * n + end].position, mesh.vertices[2 * i + 1].position,
                                       mesh.vertices[2 * i + 3].position), Feather, 1e-4f);
        }
    }
    // Every quad's diagonal, every side between neighbouring quads of the band and of each rim, and the band's
    // sides the rims share: nothing touches its neighbour at an edge of its own.
    size_t segments = n - 1;
    EXPECT_EQ(size_t(SharedEdges(mesh)), segments + (segments - 1) + 2 * (segments + (segments - 1) + segments));
}

TEST_P(FeatheredMeshes, FillColumnsShareTheirSidesAndTheTopRimFadesOutAwayFromTheBottom) {
    const Shape& shape = GetParam();
    size_t n = DistinctPoints(shape.line);
    Mesh mesh = Fill(shape, Feather);
    ASSERT_EQ(mesh.vertices.size(), 3 * n);
    ASSERT_EQ(mesh.indices.size(), 12 * (n - 1));
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        const RenderVertex& top = mesh.vertices[2 * i];
        const RenderVertex& outer = mesh.vertices[2 * n + i];
        EXPECT_EQ(top.color, Grass);
        EXPECT_EQ(outer.color, Grass.WithAlpha(0));
        EXPECT_GT(outer.position.y, top.position.y) << "the rim lies above the ground, not inside it";
        EXPECT_GE(Vector2::Distance(outer.position, top.position), Feather - 1e-4f);
    }
    // Every column's diagonal, every side between neighbouring columns, the rim quads' diagonals and the top
    // edges the rim shares with the columns: nothing touches its neighbour at an edge of its own.
    size_t columns = n - 1;
    EXPECT_EQ(size_t(SharedEdges(mesh)), columns + (columns - 1) + columns + columns + (columns - 1));
}

TEST_P(FeatheredMeshes, WithoutAFeatherTheMeshesHaveNoRim) {
    const Shape& shape = GetParam();
    size_t n = DistinctPoints(shape.line);
    EXPECT_EQ(Strip(shape, 0).vertices.size(), 2 * n);
    EXPECT_EQ(Fill(shape, 0).vertices.size(), 2 * n);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FeatheredMeshes, ::testing::ValuesIn(Shapes),
                         [](const auto& info) { return info.param.name; });

namespace {
using Engine::Testing::RenderTest;
class FeatheredShapesDrawn : public RenderTest {};
}  // namespace

TEST_F(FeatheredShapesDrawn, AFlatGroundEdgeHasNoSeamsInOffscreenPictures) {
    SdlRenderBackend& backend = UseOffscreen();
    MakeCamera();
    auto& ground = Entity::Create("Ground").Add<SplineShape>();
    ground.SetPoints({{{-7, 0}, {}, {}}, {{7, 0}, {}, {}}});
    ground.SetSamplesPerSegment(23);  // pieces that do not end on whole pixels
    ground.SetEdgeWidth(1);
    ground.SetEdgeColor(Color{1, 0, 0});
    ground.SetFillColor(Color{0, 0, 1});
    Frames(1);
    for (int x = 0; x < 90; ++x) {
        SCOPED_TRACE("column " + std::to_string(x));
        EXPECT_TRUE(Engine::Testing::SameColor(PixelAt(backend, x, 80), Color{1, 0, 0}));
    }
}
