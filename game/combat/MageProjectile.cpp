/*
 * Flies a spell towards a unit and, on the first contact after launch, damages and slows what it
 * touched and removes itself. The parameters must be set before the first frame, which fixes the
 * starting direction, applies the layer rule and schedules the removal by age. Until that frame
 * has run, movement and contacts are ignored.
 */
#include "game/combat/MageProjectile.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "game/combat/ProjectileLayers.h"
#include "game/combat/Unit.h"
#include "game/fx/VFXSpawner.h"

namespace Tarvolin::Gameplay::Projectiles {
namespace {

// A length close to zero gives the zero vector, so a spell sitting on its aim point causes no
// division by zero.
Engine::Vector3 NormalizedOrZero(Engine::Vector3 v) {
    float length = v.Length();
    return length <= 0.00001f ? Engine::Vector3{} : v / length;
}

}  // namespace

void MageProjectile::Reflect(Engine::Fields& fields) {
    fields.Field("speed", speed, {0, 1e3f});
    fields.Field("rotationSpeed", rotationSpeed, {0, 1e3f});
    fields.Field("impactVFXTemplate", impactVFXTemplate);
    fields.Field("maxLifeTime", maxLifeTime, {0, 60});
}

void MageProjectile::OnFirstFrame() {
    startPosition = GetTransform().Position();
    Units::Unit* target = parameters.TargetUnit.Get();
    // With the target already gone at launch, the spell flies straight up.
    Engine::Vector3 aim = target ? target->Center() : startPosition + Engine::Vector3{0, 1, 0};
    direction = NormalizedOrZero(aim - startPosition);
    initialized = true;
    ProjectileLayers::ExcludeFiringSide(GetEntity(), parameters.TargetTeam);
    Engine::Destroy(&GetEntity(), maxLifeTime);
}

void MageProjectile::OnFrame() {
    if (!initialized) return;
    Engine::Transform& transform = GetTransform();
    Engine::Vector3 position = transform.Position();
    if (Units::Unit* target = parameters.TargetUnit.Get()) {
        // With rotationSpeed 10 and a frame of 0.02 seconds the direction moves 0.2 of the way:
        // from (1, 0) towards (0, 1) it becomes (0.8, 0.2), about 0.82 long.
        Engine::Vector3 wanted = NormalizedOrZero(target->Center() - position);
        // Not normalised again: the spell slows a little while it turns hard, which reads as a swerve.
        direction = Engine::Math::Lerp(direction, wanted, Engine::Time::DeltaTime() * rotationSpeed);
    }
    transform.SetPosition(position + direction * (speed * Engine::Time::DeltaTime()));
    transform.SetRotation(Engine::Math::Atan2Deg(direction.y, direction.x));
}

void MageProjectile::OnSensor(const Engine::Collider& other) {
    // Overlaps before launch (the Mage's own body) come before the layer rule; after the first, none counts.
    if (!initialized || spent) return;
    spent = true;
    Utilities::VFXSpawner::SpawnVFXAtPosition(impactVFXTemplate.Get().get(), GetTransform().Position(),
                                              ImpactEffectSeconds);
    // The entity touched takes the hit, even if it is not the unit aimed at. One without a
    // damageable takes nothing, yet the spell is still used up.
    OnCollide(other.GetEntity().Find<DamageableBase>());
    Engine::Destroy(&GetEntity());
}

void MageProjectile::OnCollide(DamageableBase* hit) {
    if (!hit) return;
    hit->TakeDamage(parameters.AttackType, parameters.Damage);
    // The modifier passed is the share of speed kept: a SlowAmount of 0.3 gives 0.7.
    if (auto* unit = dynamic_cast<Units::Unit*>(hit)) unit->ChangeSpeedModifier(1 - parameters.SlowAmount, parameters.SlowDuration);
}

}  // namespace Tarvolin::Gameplay::Projectiles
