/*
 * Draws the collider's paths as closed outlines for debugging, and returns before any lookup when
 * debug drawing is off.
 */
#include "game/combat/GroundGizmos.h"

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/DebugDraw.h"

namespace Tarvolin::Gameplay {

void GroundGizmos::Reflect(Engine::Fields& fields) { fields.Field("gizmosColor", gizmosColor); }

void GroundGizmos::OnFrame() {
    if (!Engine::DebugDraw::Enabled()) return;
    auto* collider = Find<Engine::PolygonCollider>();
    if (!collider) return;
    const Engine::Transform& transform = GetTransform();
    // One buffer serves all paths; clearing it per path keeps their points apart.
    std::vector<Engine::Vector2> world;
    for (const auto& path : collider->Paths()) {
        world.clear();
        // The offset is added before the transform, so it turns and scales with the entity.
        for (Engine::Vector2 point : path) world.push_back(transform.TransformPoint(point + collider->Offset()).XY());
        Engine::DebugDraw::Polygon(world, gizmosColor, true);
    }
}

}  // namespace Tarvolin::Gameplay
