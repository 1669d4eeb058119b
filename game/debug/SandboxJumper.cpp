/*
 * Hops a body on a timer gated by a ground probe. Every physics step adds to sinceJump, and the
 * impulse waits until the interval has passed and IsGrounded finds support.
 */
#include "game/debug/SandboxJumper.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/time/Time.h"

namespace Tarvolin::Debug {
namespace {
/// How far below its lowest point a body still counts as standing, in world units: enough for the contact slop
/// Box2D keeps between resting shapes.
constexpr float GroundProbeRadius = 0.06f;
}  // namespace

bool SandboxJumper::IsGrounded() const {
    auto* self = Find<Engine::Collider>();
    if (!self) return false;
    Engine::BoundingBox bounds = self->Bounds();
    const Engine::PhysicsBody* body = self->AttachedBody();
    // The circle is centred on the bottom edge of the bounds, so it can also find the body's own
    // colliders; comparing bodies drops them.
    for (Engine::Collider* found : Engine::Physics::QueryCircle({bounds.center.x, bounds.min.y}, GroundProbeRadius))
        if (!found->IsSensor() && (!body || found->AttachedBody() != body)) return true;
    return false;
}

void SandboxJumper::Reflect(Engine::Fields& fields) {
    fields.Field("impulse", impulse, {0, 1e6f});
    fields.Field("interval", interval, {0.05f, 1e3f});
    fields.Field("dust", dust);
    fields.Field("dustCount", dustCount);
}

void SandboxJumper::AddRequiredComponents(Engine::Entity& entity) { entity.FindOrAdd<Engine::PhysicsBody>(); }

void SandboxJumper::OnPhysicsStep() {
    sinceJump += Engine::Time::FixedDeltaTime;
    auto* body = Find<Engine::PhysicsBody>();
    // The clock keeps running in the air, so a body landing after the interval jumps on that step.
    // IsGrounded comes last to spare the query until then.
    if (!body || sinceJump < interval || !IsGrounded()) return;
    body->ApplyImpulse({0, impulse});
    // Restarting from zero carries no overdue time into the next jump.
    sinceJump = 0;
    ++jumps;
    if (dust && dustCount > 0) dust->Emit(dustCount);
}

}  // namespace Tarvolin::Debug
