/*
 * Turns the bomb's first contact into an area hit. OnCollide takes the bomb's position as the
 * centre, deals the damage through Explode, plays the sound and only then runs ProjectileBase's
 * handling. The touched target gets no damage of its own here: it is hurt only if the circle query
 * finds it on the targeted side.
 */
#include "game/combat/BombProjectile.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/DamageableBase.h"

namespace Tarvolin::Gameplay::Projectiles {

void BombProjectile::Reflect(Engine::Fields& fields) {
    ProjectileBase::Reflect(fields);
    fields.Field("explosionRadius", explosionRadius, {0, 100});
    fields.Field("explosionSound", explosionSound);
}

// Damage does not fall off with distance.
void BombProjectile::Explode(Engine::Vector2 center, float radius, const ProjectileParameters& parameters) {
    for (Engine::Collider* collider : Engine::Physics::QueryCircle(center, radius)) {
        auto* damageable = collider->GetEntity().Find<DamageableBase>();
        if (damageable && damageable->Team() == parameters.TargetTeam)
            damageable->TakeDamage(parameters.AttackType, parameters.Damage);
    }
}

void BombProjectile::OnCollide(DamageableBase* hitTarget) {
    Engine::Vector3 position = GetTransform().Position();
    Explode({position.x, position.y}, explosionRadius, Parameters());
    (void)explosionSound.Play();
    ProjectileBase::OnCollide(hitTarget);
}

}  // namespace Tarvolin::Gameplay::Projectiles
