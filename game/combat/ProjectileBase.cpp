#include "game/combat/ProjectileBase.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "game/combat/DamageableBase.h"
#include "game/combat/ProjectileLayers.h"
#include "game/fx/VFXSpawner.h"

namespace Tarvolin::Gameplay::Projectiles {

void ProjectileBase::Reflect(Engine::Fields& fields) {
    fields.Field("flightDuration", flightDuration, {MinFlightSeconds, 60});
    fields.Field("spreadStrength", spreadStrength, {0, 100});
    fields.Field("impactVFXTemplate", impactVFXTemplate);
    if (fields.IsReading() && !(flightDuration >= MinFlightSeconds)) {
        fields.Warning(fmt::format("flightDuration = {} would divide by zero; using {}", flightDuration,
                                   MinFlightSeconds));
        flightDuration = MinFlightSeconds;
    }
}

Engine::Vector2 ProjectileBase::CalculateVelocityToTarget(Engine::Vector3 start, Engine::Vector3 target,
                                                          float seconds, float gravityScale) {
    float t = std::max(seconds, MinFlightSeconds);
    float fall = std::abs(Engine::Physics::Gravity.y) * gravityScale * 0.5f * t * t;
    return {(target.x - start.x) / t, (target.y - start.y + fall) / t};
}

void ProjectileBase::OnFirstFrame() {
    if (parameters.RandomizeValues) {
        parameters.TargetPoint.x += Engine::Random::Range(-spreadStrength, spreadStrength);
        flightDuration *= Engine::Random::Range(0.85f, 1.15f);
    }
    ProjectileLayers::ExcludeFiringSide(GetEntity(), parameters.TargetTeam);
    Engine::PhysicsBody& body = GetEntity().FindOrAdd<Engine::PhysicsBody>();
    Rb2D = &body;
    initialVelocity = CalculateVelocityToTarget(GetTransform().Position(), parameters.TargetPoint, flightDuration,
                                                body.GravityScale());
    body.SetLinearVelocity(initialVelocity);
    Engine::StartRoutine(*this, SafeAtMuzzle());
    launched = true;
}

Engine::Routine ProjectileBase::SafeAtMuzzle() {
    Engine::Ref<Engine::Collider> collider = Find<Engine::Collider>();
    if (!collider) co_return;
    collider->SetEnabled(false);
    co_await Engine::WaitSeconds(MuzzleSeconds);
    // A projectile spent meanwhile (it cannot be, with its collider off, unless code hit it) stays off.
    if (Engine::Collider* own = collider.Get(); own && !spent) own->SetEnabled(true);
}

void ProjectileBase::OnContact(const Engine::Contact& contact) {
    // A copy made during a frame meets a physics step before its first frame: touches then (the shooter's own body
    // at the muzzle) come before the layer rule and do not count. Two touches can begin in one step (two units side
    // by side); only the first one counts.
    if (!launched || spent) return;
    spent = true;
    Utilities::VFXSpawner::SpawnVFXAtPosition(impactVFXTemplate.Get().get(), GetTransform().Position(),
                                              ImpactEffectSeconds);
    OnCollide(contact.other ? contact.other->GetEntity().Find<DamageableBase>() : nullptr);
}

void ProjectileBase::OnCollide(DamageableBase*) { Engine::Destroy(&GetEntity()); }

}  // namespace Tarvolin::Gameplay::Projectiles
