#include "engine/physics/ShapeBuilder.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <vector>

namespace Engine {
namespace {
// Box2D welds polygon points closer than half its linear slop (0.005) and rejects chains whose points are closer
// than the slop; staying a full slop apart keeps every primitive we hand over valid.
constexpr float MinSpacing = 0.005f;
constexpr float MinArea = 1e-5f;
constexpr float MinRadius = 1e-4f;
}  // namespace

Vector2 ShapeBuilder::Map(Vector2 local) const {
    return placement.position + Math::Rotate({local.x * placement.scale.x, local.y * placement.scale.y}, placement.rotation);
}

float ShapeBuilder::SignedArea(std::span<const Vector2> points) {
    float twice = 0;
    for (size_t i = 0, n = points.size(); i < n; ++i) {
        Vector2 a = points[i], b = points[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

void ShapeBuilder::AddCircle(Vector2 localCenter, float worldRadius) {
    if (!(worldRadius >= MinRadius)) return;  // a zero scale (a spawn animation starting at 0) has no shape
    sink.Circle(Map(localCenter), worldRadius);
}

void ShapeBuilder::AddConvex(std::span<const Vector2> localPoints) {
    assert(localPoints.size() >= 3 && localPoints.size() <= 8 && "AddConvex: Box2D polygons have 3 to 8 points");
    if (localPoints.size() < 3 || localPoints.size() > 8) return;
    std::array<Vector2, 8> mapped;
    size_t n = localPoints.size();
    for (size_t i = 0; i < n; ++i) mapped[i] = Map(localPoints[i]);
    std::span<const Vector2> points(mapped.data(), n);
    if (std::fabs(SignedArea(points)) < MinArea) return;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if ((points[i] - points[j]).SquaredLength() < MinSpacing * MinSpacing) return;
    sink.Convex(points);
}

void ShapeBuilder::AddLoop(std::span<const Vector2> localPoints) {
    std::vector<Vector2> points;
    points.reserve(localPoints.size());
    for (Vector2 local : localPoints) {
        Vector2 p = Map(local);
        if (points.empty() || (p - points.back()).SquaredLength() >= MinSpacing * MinSpacing) points.push_back(p);
    }
    while (points.size() > 1 && (points.front() - points.back()).SquaredLength() < MinSpacing * MinSpacing) points.pop_back();
    if (points.size() < 3 || std::fabs(SignedArea(points)) < MinArea) return;
    // Box2D chains collide on the right of each edge: counter-clockwise puts that outside, also after mirroring.
    if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());
    sink.Loop(points);
}

}  // namespace Engine
