#pragma once
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

namespace Engine {

/// Builds a band of triangles along a polyline: the shared geometry of lines, trails and ground edges.
class StripMesh {
public:
    struct Point {
        Vector2 position;
        float width;  ///< full width across the line, in the positions' units
        Color color;
        float u;      ///< 0..1 along the texture cell
    };

    /// Appends the band to `vertices` and `indices`. Joins are mitred (at most twice the half-width out, so
    /// sharp turns do not spike); points repeating the previous one are skipped; fewer than two points add nothing.
    /// The left side of the direction of travel takes the top of the texture cell `uv` (origin top-left).
    static void Build(std::span<const Point> points, Rect uv, std::vector<RenderVertex>& vertices,
                      std::vector<int>& indices);
};

}  // namespace Engine
