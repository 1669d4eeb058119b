#include "engine/render/TrailVisual.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/render/RenderContext.h"
#include "engine/render/StripMesh.h"
#include "engine/time/Time.h"

namespace Engine {

void TrailVisual::SetWidths(float start, float end) {
    startWidth = start;
    endWidth = end;
}

void TrailVisual::SetColors(Color start, Color end) {
    startColor = start;
    endColor = end;
}

std::vector<Vector2> TrailVisual::Points() const {
    std::vector<Vector2> result;
    result.reserve(points.size());
    for (const TrailPoint& p : points) result.push_back(p.position);
    return result;
}

void TrailVisual::OnAfterFrame() {
    double now = Time::TimeSinceStart();
    std::erase_if(points, [&](const TrailPoint& p) { return now - p.bornAt >= lifetime; });
    if (!emitting) return;
    Vector2 here = GetTransform().Position().XY();
    if (points.empty() || Vector2::Distance(points.back().position, here) >= minVertexDistance)
        points.push_back({here, now});
}

void TrailVisual::Draw(RenderContext& context) const {
    if (points.empty() || lifetime <= 0) return;
    double now = Time::TimeSinceStart();
    std::vector<StripMesh::Point> strip;
    strip.reserve(points.size() + 1);
    auto add = [&](Vector2 position, double age) {
        float t = Math::Clamp01(float(age / lifetime));
        strip.push_back({position, Math::Lerp(startWidth, endWidth, t), Color::Lerp(startColor, endColor, t), t});
    };
    // Newest first, so the start values sit at the entity; while emitting the band reaches the entity itself.
    if (emitting) add(GetTransform().Position().XY(), 0);
    for (auto it = points.rbegin(); it != points.rend(); ++it) add(it->position, now - it->bornAt);
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
    StripMesh::Build(strip, GetMaterial().MainTextureCell(), vertices, indices);
    const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
    context.DrawWorldTriangles(texture, vertices, indices, DrawStyle::FromMaterial(GetMaterial()));
}

void TrailVisual::Reflect(Fields& f) {
    Visual::Reflect(f);
    f.Field("lifetime", lifetime);
    f.Field("minVertexDistance", minVertexDistance);
    f.Field("emitting", emitting);
    f.Field("startWidth", startWidth);
    f.Field("endWidth", endWidth);
    f.Field("startColor", startColor);
    f.Field("endColor", endColor);
    ReflectSprite(f, "sprite", sprite);
}

}  // namespace Engine
