#include "engine/render/StripMesh.h"

#include <algorithm>

namespace Engine {
namespace {
constexpr float MaxMiter = 2;

Vector2 LeftNormal(Vector2 from, Vector2 to) {
    Vector2 d = (to - from).Normalized();
    return {-d.y, d.x};
}
}  // namespace

void StripMesh::Build(std::span<const Point> points, Rect uv, std::vector<RenderVertex>& vertices,
                      std::vector<int>& indices) {
    std::vector<const Point*> kept;
    kept.reserve(points.size());
    for (const Point& p : points)
        if (kept.empty() || (p.position - kept.back()->position).SquaredLength() > 1e-10f) kept.push_back(&p);
    if (kept.size() < 2) return;

    int first = int(vertices.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        const Point& p = *kept[i];
        Vector2 before = i > 0 ? LeftNormal(kept[i - 1]->position, p.position) : Vector2{};
        Vector2 after = i + 1 < kept.size() ? LeftNormal(p.position, kept[i + 1]->position) : Vector2{};
        Vector2 normal = (before + after).Normalized();
        if (normal == Vector2{}) normal = i > 0 ? before : after;  // an end, or a full turn back
        float along = Vector2::Dot(normal, i > 0 ? before : after);
        float reach = p.width / 2 / std::max(along, 1 / MaxMiter);
        float u = uv.x + uv.width * Math::Clamp01(p.u);
        vertices.push_back({p.position + normal * reach, p.color, {u, uv.y}});
        vertices.push_back({p.position - normal * reach, p.color, {u, uv.y + uv.height}});
    }
    for (int i = 0; i + 1 < int(kept.size()); ++i) {
        int a = first + 2 * i;
        for (int offset : {0, 1, 3, 0, 3, 2}) indices.push_back(a + offset);
    }
}

}  // namespace Engine
