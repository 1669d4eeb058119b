/*
 * Records where a moving entity has been and draws those positions as a band. After a frame, old
 * points expire and a new one may join the back of the list, so it stays oldest first; drawing
 * walks it backwards and turns each point's age into its place along the band.
 */
#include "engine/render/TrailVisual.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/time/Time.h"

namespace Engine {

TrailVisual::TrailVisual() : StripVisual(0.1f, 0, Color::White(), Color::White().WithAlpha(0)) {}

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
    // A lifetime of zero or less stops here, before an age is divided by it.
    if (points.empty() || lifetime <= 0) return;
    double now = Time::TimeSinceStart();
    std::vector<StripMesh::Point> strip;
    strip.reserve(points.size() + 1);
    auto add = [&](Vector2 position, double age) {
        strip.push_back(PointAt(position, Math::Clamp01(float(age / lifetime))));
    };
    // Newest first, so the start values sit at the entity; while emitting the band reaches the entity itself.
    if (emitting) add(GetTransform().Position().XY(), 0);
    // A point dropped at the entity's current position repeats the one just added;
    // StripMesh::Build skips it.
    for (auto it = points.rbegin(); it != points.rend(); ++it) add(it->position, now - it->bornAt);
    DrawStrip(context, strip);
}

void TrailVisual::Reflect(Fields& f) {
    Visual::Reflect(f);
    f.Field("lifetime", lifetime);
    f.Field("minVertexDistance", minVertexDistance);
    f.Field("emitting", emitting);
    ReflectStrip(f);
}

}  // namespace Engine
