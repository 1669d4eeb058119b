/*
 * Builds a ground collider from the curve of the entity's SplineShape when it is created.
 * AddRequiredComponents supplies both components, which is why OnCreated uses them without a null
 * check.
 */
#include "game/debug/SandboxGround.h"

#include <fmt/format.h>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/SplineShape.h"

namespace Tarvolin::Debug {

void SandboxGround::AddRequiredComponents(Engine::Entity& entity) {
    entity.FindOrAdd<Engine::SplineShape>();
    entity.FindOrAdd<Engine::PolygonCollider>();
}

void SandboxGround::OnCreated() {
    auto* shape = Find<Engine::SplineShape>();
    auto* collider = Find<Engine::PolygonCollider>();
    std::vector<Engine::Vector2> outline = shape->SampleCurve();
    // The test counts sampled points, while the message reports the shape's own points.
    if (outline.size() < 2) {
        Engine::Log::Error("Sandbox", fmt::format("entity '{}': its SplineShape has {} points, too few for a ground "
                                                  "collider (two or more are needed)",
                                                  GetEntity().Name(), shape->Points().size()));
        return;
    }
    Engine::Vector2 first = outline.front(), last = outline.back();
    // The corners go under the last point first, so the outline runs on round without crossing
    // itself: a curve from x 0 to 8 with its bottom at -3 gains (8, -3), then (0, -3).
    outline.push_back({last.x, shape->Bottom()});
    outline.push_back({first.x, shape->Bottom()});
    collider->SetMode(Engine::EPolygonMode::Outline);
    collider->SetPaths({std::move(outline)});
}

}  // namespace Tarvolin::Debug
