/*
 * Redraws a parabolic aiming line between two transforms on each frame. Reflect keeps at least two
 * points, which the arc's division by the point count minus one relies on.
 */
#include "game/debug/SandboxAimLine.h"

#include <vector>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/render/LineVisual.h"

namespace Tarvolin::Debug {

void SandboxAimLine::Reflect(Engine::Fields& fields) {
    fields.Field("from", from);
    fields.Field("to", to);
    fields.Field("rise", rise, {-10, 10});
    fields.Field("points", points);
    if (fields.IsReading() && points < 2) {
        fields.Warning(fmt::format("an arc needs at least 2 points, got {}; using 2", points));
        points = 2;
    }
}

void SandboxAimLine::AddRequiredComponents(Engine::Entity& entity) { entity.FindOrAdd<Engine::LineVisual>(); }

void SandboxAimLine::OnFrame() {
    auto* line = Find<Engine::LineVisual>();
    if (!line) return;
    if (!from || !to) {
        line->SetPositions({});
        return;
    }
    Engine::Vector3 start = from->Position(), end = to->Position();
    // Only x and y count for the distance, though the points also blend z. A negative rise makes
    // the arc sag below the straight line.
    float height = rise * Engine::Vector2::Distance(start.XY(), end.XY());
    std::vector<Engine::Vector3> arc(static_cast<size_t>(points));
    for (size_t i = 0; i < arc.size(); ++i) {
        float t = float(i) / float(arc.size() - 1);
        Engine::Vector3 point = Engine::Math::Lerp(start, end, t);
        // With a distance of 10 and a rise of 0.3 the height is 3: a quarter of the way along adds
        // 4 * 3 * 0.25 * 0.75 = 2.25.
        point.y += 4 * height * t * (1 - t);  // 0 at both ends, `height` at the middle
        arc[i] = point;
    }
    line->SetUseWorldSpace(true);
    line->SetPositions(std::move(arc));
}

}  // namespace Tarvolin::Debug
