#include "engine/render/LineVisual.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/render/RenderContext.h"
#include "engine/render/StripMesh.h"

namespace Engine {

void LineVisual::SetPositionCount(size_t count) {
    positions.resize(count, positions.empty() ? Vector3{} : positions.back());
}

void LineVisual::SetPosition(size_t index, Vector3 point) {
    if (index >= positions.size()) {
        Log::Error("LineVisual", fmt::format("line '{}': position {} is past its {} points", GetEntity().Name(),
                                             index, positions.size()));
        return;
    }
    positions[index] = point;
}

void LineVisual::SetWidths(float start, float end) {
    startWidth = start;
    endWidth = end;
}

void LineVisual::SetColors(Color start, Color end) {
    startColor = start;
    endColor = end;
}

void LineVisual::Draw(RenderContext& context) const {
    if (positions.size() < 2) return;
    const Transform& transform = GetTransform();
    std::vector<Vector2> world;
    world.reserve(positions.size());
    for (const Vector3& p : positions) world.push_back(useWorldSpace ? p.XY() : transform.TransformPoint(p).XY());

    // Widths and colours follow the distance along the line, so uneven point spacing does not bend the blend.
    float length = 0;
    for (size_t i = 1; i < world.size(); ++i) length += Vector2::Distance(world[i - 1], world[i]);
    std::vector<StripMesh::Point> strip;
    strip.reserve(world.size());
    float travelled = 0;
    for (size_t i = 0; i < world.size(); ++i) {
        if (i > 0) travelled += Vector2::Distance(world[i - 1], world[i]);
        float t = length > 0 ? travelled / length : float(i) / float(world.size() - 1);
        strip.push_back({world[i], Math::Lerp(startWidth, endWidth, t), Color::Lerp(startColor, endColor, t), t});
    }
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
    StripMesh::Build(strip, GetMaterial().MainTextureCell(), vertices, indices);
    const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
    context.DrawWorldTriangles(texture, vertices, indices, DrawStyle::FromMaterial(GetMaterial()));
}

void LineVisual::Reflect(Fields& f) {
    Visual::Reflect(f);
    f.Field("positions", positions);
    f.Field("useWorldSpace", useWorldSpace);
    f.Field("startWidth", startWidth);
    f.Field("endWidth", endWidth);
    f.Field("startColor", startColor);
    f.Field("endColor", endColor);
    ReflectSprite(f, "sprite", sprite);
}

}  // namespace Engine
