#include "engine/render/FillMesh.h"

#include <algorithm>

#include "engine/render/StripMesh.h"

namespace Engine {

void FillMesh::Build(std::span<const Vector2> top, std::span<const Vector2> bottom, Color color, float feather,
                     std::vector<RenderVertex>& vertices, std::vector<int>& indices) {
    size_t count = std::min(top.size(), bottom.size());
    std::vector<Vector2> topLine, bottomLine;
    for (size_t i = 0; i < count; ++i)
        if (topLine.empty() || (top[i] - topLine.back()).SquaredLength() > 1e-10f) {
            topLine.push_back(top[i]);
            bottomLine.push_back(bottom[i]);
        }
    if (topLine.size() < 2) return;

    int first = int(vertices.size());
    for (size_t i = 0; i < topLine.size(); ++i) {
        vertices.push_back({topLine[i], color, {}});
        vertices.push_back({bottomLine[i], color, {}});
    }
    for (int i = 0; i + 1 < int(topLine.size()); ++i) {
        int a = first + 2 * i;
        for (int offset : {0, 1, 3, 0, 3, 2}) indices.push_back(a + offset);
    }
    if (feather <= 0) return;

    // The rim goes on the side of the top line facing away from the bottom, decided once for the whole line so
    // that it cannot twist where the curve turns back.
    std::vector<Vector2> outward = StripMesh::LeftOffsets(topLine);
    float facing = 0;
    for (size_t i = 0; i < topLine.size(); ++i) facing += Vector2::Dot(outward[i], topLine[i] - bottomLine[i]);
    float length = facing < 0 ? -feather : feather;
    std::vector<int> edge;
    for (size_t i = 0; i < topLine.size(); ++i) {
        outward[i] = outward[i] * length;
        edge.push_back(first + 2 * int(i));
    }
    StripMesh::AddRim(edge, outward, vertices, indices);
}

}  // namespace Engine
