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
    /// With `feather` > 0 (in the positions' units; a pixel's worth gives smooth edges) each side also gets a rim
    /// that far wide outside the band (see AddRim). Vertices: the band's left and right vertex of each point in
    /// turn, then the left rim's outer vertices, then the right rim's.
    static void Build(std::span<const Point> points, Rect uv, std::vector<RenderVertex>& vertices,
                      std::vector<int>& indices, float feather = 0);

    /// For each point of a polyline without repeated points, the offset to its left (of the direction of travel)
    /// that keeps a band of half-width 1 parallel to the line: the joins' mitres, at most twice as long.
    [[nodiscard]] static std::vector<Vector2> LeftOffsets(std::span<const Vector2> positions);

    /// Appends a feathered rim along one side of a mesh: a copy of each vertex of `edge` (indices into `vertices`,
    /// in order along the side) moved by the matching `outward` offset and fully transparent, and the quads
    /// between the side and the copies. Blending fades the side's colour out over the rim, which stands in for
    /// the partly covered pixels a multisampled edge would have.
    static void AddRim(std::span<const int> edge, std::span<const Vector2> outward, std::vector<RenderVertex>& vertices,
                       std::vector<int>& indices);
};

}  // namespace Engine
