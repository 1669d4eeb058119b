/*
 * Turns the stored points into a band. Draw takes them to world space, gives each a blend position
 * from 0 to 1 by the distance travelled, and passes the strip to the base class. Nothing is cached
 * between draws, so an edited point shows in the next one.
 */
#include "engine/render/LineVisual.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace Engine {

LineVisual::LineVisual() : StripVisual(0.1f, 0.1f, Color::White(), Color::White()) {}

void LineVisual::SetPositionCount(size_t count) {
    // The conditional yields a copy of the last point, so the fill value stays valid if resize
    // reallocates.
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
        // Points at x = 0, 1 and 4 get t = 0, 0.25 and 1. When all points coincide the length is
        // 0, so the index sets t instead of a division by zero.
        float t = length > 0 ? travelled / length : float(i) / float(world.size() - 1);
        strip.push_back(PointAt(world[i], t));
    }
    DrawStrip(context, strip);
}

void LineVisual::Reflect(Fields& f) {
    Visual::Reflect(f);
    f.Field("positions", positions);
    f.Field("useWorldSpace", useWorldSpace);
    ReflectStrip(f);
}

}  // namespace Engine
