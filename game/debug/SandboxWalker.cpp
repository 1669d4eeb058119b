#include "game/debug/SandboxWalker.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/time/Time.h"

namespace Tarvolin::Debug {

void SandboxWalker::Reflect(Engine::Fields& fields) {
    fields.Field("direction", direction, {-1, 1});
    fields.Field("force", force, {0, 1e6f});
    fields.Field("maxSpeed", maxSpeed, {0, 1e3f});
}

void SandboxWalker::AddRequiredComponents(Engine::Entity& entity) { entity.FindOrAdd<Engine::PhysicsBody>(); }

void SandboxWalker::OnPhysicsStep() {
    auto* body = Find<Engine::PhysicsBody>();
    if (!body || direction == 0) return;
    float sign = direction > 0 ? 1.f : -1.f;
    float speedAlong = body->LinearVelocity().x * sign;
    if (speedAlong >= maxSpeed) return;
    // The force that would reach maxSpeed in exactly one step (Δv = F / m · Δt), if the authored force allows it.
    float reaching = (maxSpeed - speedAlong) * body->Mass() / Engine::Time::FixedDeltaTime;
    body->ApplyForce({sign * std::min(force, reaching), 0});
}

}  // namespace Tarvolin::Debug
