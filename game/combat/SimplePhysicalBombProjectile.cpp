/*
 * Flies a bomb at a velocity set from outside and blows it up on its first counted contact. The
 * first frame excludes the firing side's layer from the colliders and only then arms the bomb, so
 * the parameters must be set before it. The contact spawns the effect, deals the blast through
 * BombProjectile and destroys the entity.
 */
#include "game/combat/SimplePhysicalBombProjectile.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsBody.h"
#include "game/combat/BombProjectile.h"
#include "game/combat/ProjectileBase.h"
#include "game/combat/ProjectileLayers.h"
#include "game/fx/VFXSpawner.h"

namespace Tarvolin::Gameplay::Projectiles {

void SimplePhysicalBombProjectile::Reflect(Engine::Fields& fields) {
    fields.Field("impactVFXTemplate", impactVFXTemplate);
    fields.Field("explosionRadius", explosionRadius, {0, 100});
}

void SimplePhysicalBombProjectile::SetForce(float speed) {
    if (auto* body = Find<Engine::PhysicsBody>()) {
        Engine::Vector3 up = GetTransform().Up();
        // Replaces the velocity instead of adding to it: an up axis of (0, 1) and a speed of 8
        // give (0, 8).
        body->SetLinearVelocity(Engine::Vector2{up.x, up.y} * speed);
    }
}

void SimplePhysicalBombProjectile::OnFirstFrame() {
    ProjectileLayers::ExcludeFiringSide(GetEntity(), parameters.TargetTeam);
    launched = true;
}

void SimplePhysicalBombProjectile::OnContact(const Engine::Contact&) {
    // As ProjectileBase: touches before the layer rule (the cannon's own body) and after the first do not count.
    if (!launched || spent) return;
    // Set before the effect and the blast, so a contact reported meanwhile stops at the check
    // above.
    spent = true;
    Engine::Vector3 position = GetTransform().Position();
    Utilities::VFXSpawner::SpawnVFXAtPosition(impactVFXTemplate.Get().get(), position,
                                              ProjectileBase::ImpactEffectSeconds);
    BombProjectile::Explode({position.x, position.y}, explosionRadius, parameters);
    Engine::Destroy(&GetEntity());
}

}  // namespace Tarvolin::Gameplay::Projectiles
