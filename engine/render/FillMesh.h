#pragma once
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

namespace Engine {

/// Builds the solid area between two polylines of the same length, such as a ground curve and the points straight
/// below it on a bottom line: one column of two triangles between each pair of neighbouring point pairs.
class FillMesh {
public:
    /// Appends the area in `color` to `vertices` and `indices`. Neighbouring columns share their vertices, so no
    /// rasteriser can leave a gap between them. Pairs whose top repeats the previous top are skipped; fewer than
    /// two pairs add nothing. With `feather` > 0 (in the positions' units) the top line gets a rim that wide on
    /// the side away from the bottom (StripMesh::AddRim). Vertices: each pair's top and bottom in turn, then the
    /// rim's outer vertices.
    static void Build(std::span<const Vector2> top, std::span<const Vector2> bottom, Color color, float feather,
                      std::vector<RenderVertex>& vertices, std::vector<int>& indices);
};

}  // namespace Engine
