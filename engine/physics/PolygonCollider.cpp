/*
 * Turns authored point paths into fixtures, either as filled triangles or as closed outlines.
 * Whenever the paths or the mode change, the triangles are rebuilt and cached without the offset;
 * describing the shape then adds the offset and feeds the builder. Filling uses ear clipping, with
 * a separate crossing test so that bad paths are reported.
 */
#include "engine/physics/PolygonCollider.h"

#include <algorithm>
#include <fmt/format.h>
#include <numeric>

#include "engine/assets/Fields.h"

namespace Engine {
namespace {
// Twice the signed area of the triangle, positive when a, b, c turn counter-clockwise: (0,0),
// (1,0), (0,1) gives 1.
float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Expects a counter-clockwise triangle; points on its border count as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

/// True when two edges of the closed path cross (touching at a shared corner does not count).
bool CrossesItself(const std::vector<Vector2>& path) {
    size_t n = path.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            Vector2 a = path[i], b = path[(i + 1) % n], c = path[j], d = path[(j + 1) % n];
            // The edges cross when each one has its ends strictly on opposite sides of the other.
            // A zero, from a point lying on the other edge's line, does not count.
            float ca = Cross(c, d, a), cb = Cross(c, d, b), cc = Cross(a, b, c), cd = Cross(a, b, d);
            if (ca * cb < 0 && cc * cd < 0) return true;
        }
    return false;
}

/// Ear clipping: cuts off, again and again, a convex corner whose triangle holds no other point. Points on a
/// straight line are dropped as they come up. Returns false when no ear is left although the path is not done:
/// the path crosses itself.
bool EarClip(const std::vector<Vector2>& path, std::vector<std::array<Vector2, 3>>& out) {
    constexpr float Flat = 1e-9f;
    std::vector<size_t> ring(path.size());
    std::iota(ring.begin(), ring.end(), size_t(0));
    // Makes the ring counter-clockwise, so a positive turn below means a convex corner. Only the
    // indices are reversed; the path stays as given.
    if (ShapeBuilder::SignedArea(path) < 0) std::reverse(ring.begin(), ring.end());
    while (ring.size() > 3) {
        size_t n = ring.size();
        bool cut = false;
        for (size_t i = 0; i < n && !cut; ++i) {
            size_t prev = ring[(i + n - 1) % n], cur = ring[i], next = ring[(i + 1) % n];
            Vector2 a = path[prev], b = path[cur], c = path[next];
            float turn = Cross(a, b, c);
            // Dropping a flat corner counts as progress, so the scan restarts on the shorter ring.
            if (std::fabs(turn) <= Flat) {
                ring.erase(ring.begin() + std::ptrdiff_t(i));
                cut = true;
                break;
            }
            if (turn < 0) continue;  // a reflex corner is no ear
            bool empty = true;
            // Points are also compared by position, so a repeated point elsewhere in the path does
            // not block an ear it touches.
            for (size_t j : ring)
                if (j != prev && j != cur && j != next && path[j] != a && path[j] != b && path[j] != c && InTriangle(path[j], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            // Triangles already cut stay in the output even if the clipping fails later.
            out.push_back({a, b, c});
            ring.erase(ring.begin() + std::ptrdiff_t(i));
            cut = true;
        }
        if (!cut) return false;
    }
    if (ring.size() == 3 && std::fabs(Cross(path[ring[0]], path[ring[1]], path[ring[2]])) > Flat)
        out.push_back({path[ring[0]], path[ring[1]], path[ring[2]]});
    return true;
}
}  // namespace

std::span<const std::string_view> EnumNames(EPolygonMode) {
    static constexpr std::array<std::string_view, 2> names{"Solid", "Outline"};
    return names;
}

void PolygonCollider::SetPaths(std::vector<std::vector<Vector2>> value) {
    paths = std::move(value);
    Triangulate(nullptr);
    ShapeChanged();
}

void PolygonCollider::SetMode(EPolygonMode value) {
    mode = value;
    // Outline mode holds no triangles, so switching to Solid has to build them before the shape is
    // described again.
    Triangulate(nullptr);
    ShapeChanged();
}

void PolygonCollider::DescribeShape(ShapeBuilder& builder) const {
    Vector2 o = Offset();
    if (mode == EPolygonMode::Outline) {
        // A copy takes the offset, reused across paths to save allocations.
        std::vector<Vector2> moved;
        for (const auto& path : paths) {
            moved.assign(path.begin(), path.end());
            for (Vector2& p : moved) p += o;
            builder.AddLoop(moved);
        }
        return;
    }
    for (const auto& t : triangles) {
        std::array<Vector2, 3> moved{t[0] + o, t[1] + o, t[2] + o};
        builder.AddConvex(moved);
    }
}

void PolygonCollider::ReflectShape(Fields& fields) {
    fields.Field("mode", mode);
    fields.Field("paths", paths);
    if (fields.IsReading()) Triangulate(&fields);
}

void PolygonCollider::Triangulate(Fields* fields) {
    triangles.clear();
    if (mode != EPolygonMode::Solid) return;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (paths[i].size() < 3) {
            Warn(fmt::format("path {} has {} points; a path needs at least 3", i, paths[i].size()), fields);
            continue;
        }
        // Both checks are needed: (0,0), (1,1), (1,0), (0,1) crosses itself, yet clipping it runs
        // to the end.
        bool crossing = CrossesItself(paths[i]);
        bool complete = EarClip(paths[i], triangles);
        if (crossing || !complete) Warn(fmt::format("path {} crosses itself; it is not filled as drawn", i), fields);
    }
}

}  // namespace Engine
