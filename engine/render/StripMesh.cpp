/*
 * Turns a polyline into triangles appended to the caller's vertex and index lists. Building drops
 * repeated points, computes one sideways offset per remaining point, places a left and a right
 * vertex from it and joins neighbouring pairs with quads. The same offsets, scaled to the feather
 * width, then push transparent copies outward to form the rims.
 */
#include "engine/render/StripMesh.h"

#include <algorithm>

namespace Engine {
namespace {
constexpr float MaxMiter = 2;

Vector2 LeftNormal(Vector2 from, Vector2 to) {
    Vector2 d = (to - from).Normalized();
    return {-d.y, d.x};
}

void AppendQuad(int a, int b, int c, int d, std::vector<int>& indices) {
    for (int index : {a, b, c, a, c, d}) indices.push_back(index);
}
}  // namespace

std::vector<Vector2> StripMesh::LeftOffsets(std::span<const Vector2> positions) {
    std::vector<Vector2> offsets;
    offsets.reserve(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        Vector2 before = i > 0 ? LeftNormal(positions[i - 1], positions[i]) : Vector2{};
        Vector2 after = i + 1 < positions.size() ? LeftNormal(positions[i], positions[i + 1]) : Vector2{};
        Vector2 normal = (before + after).Normalized();
        if (normal == Vector2{}) normal = i > 0 ? before : after;  // an end, or a full turn back
        // Dividing the unit normal by its projection on a segment's normal lengthens the mitre as
        // the turn sharpens, which keeps the band's width. A right-angle turn projects to about
        // 0.707 and gives length 1.414; turns beyond 120 degrees fall under 0.5 and are held at
        // length 2.
        float along = Vector2::Dot(normal, i > 0 ? before : after);
        offsets.push_back(normal / std::max(along, 1 / MaxMiter));
    }
    return offsets;
}

void StripMesh::AddRim(std::span<const int> edge, std::span<const Vector2> outward, std::vector<RenderVertex>& vertices,
                       std::vector<int>& indices) {
    int first = int(vertices.size());
    for (size_t i = 0; i < edge.size(); ++i) {
        // Copied by value because push_back may reallocate the list the vertex came from.
        RenderVertex outer = vertices[size_t(edge[i])];
        outer.position = outer.position + outward[i];
        outer.color = outer.color.WithAlpha(0);
        vertices.push_back(outer);
    }
    for (int i = 0; i + 1 < int(edge.size()); ++i)
        AppendQuad(edge[size_t(i)], first + i, first + i + 1, edge[size_t(i) + 1], indices);
}

void StripMesh::Build(std::span<const Point> points, Rect uv, std::vector<RenderVertex>& vertices,
                      std::vector<int>& indices, float feather) {
    std::vector<const Point*> kept;
    std::vector<Vector2> positions;
    kept.reserve(points.size());
    // Compared with the last kept point, so tiny steps add up until they exceed 1e-5 units; a
    // zero-length segment would have no direction to take a normal from.
    for (const Point& p : points)
        if (kept.empty() || (p.position - kept.back()->position).SquaredLength() > 1e-10f) {
            kept.push_back(&p);
            positions.push_back(p.position);
        }
    if (kept.size() < 2) return;

    std::vector<Vector2> left = LeftOffsets(positions);
    int first = int(vertices.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        const Point& p = *kept[i];
        Vector2 reach = left[i] * (p.width / 2);
        float u = uv.x + uv.width * Math::Clamp01(p.u);
        vertices.push_back({p.position + reach, p.color, {u, uv.y}});
        vertices.push_back({p.position - reach, p.color, {u, uv.y + uv.height}});
    }
    for (int i = 0; i + 1 < int(kept.size()); ++i) {
        // Indices count on from the vertices already present. With first at 10, the first
        // segment's quad is 10, 11, 13, 12, giving triangles 10, 11, 13 and 10, 13, 12.
        int a = first + 2 * i;
        AppendQuad(a, a + 1, a + 3, a + 2, indices);
    }
    if (feather <= 0) return;

    std::vector<int> leftSide, rightSide;
    std::vector<Vector2> leftOut, rightOut;
    for (size_t i = 0; i < kept.size(); ++i) {
        leftSide.push_back(first + 2 * int(i));
        rightSide.push_back(first + 2 * int(i) + 1);
        leftOut.push_back(left[i] * feather);
        rightOut.push_back(left[i] * -feather);
    }
    AddRim(leftSide, leftOut, vertices, indices);
    AddRim(rightSide, rightOut, vertices, indices);
}

}  // namespace Engine
