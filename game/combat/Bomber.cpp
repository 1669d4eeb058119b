/*
 * Passes the unit's blast radius on to each bomb it spawns and lets upgrades replace that radius.
 * The spawn handler captures `this`, so OnDestroyed drops its subscription.
 */
#include "game/combat/Bomber.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "game/combat/BombProjectile.h"

namespace Tarvolin::Gameplay::Units {

void Bomber::UpgradeParameters::Reflect(Engine::Fields& fields) {
    UpgradeMultipliers::Reflect(fields);
    fields.Field("explosionRadius", explosionRadius, {0, 100});
}

void Bomber::Reflect(Engine::Fields& fields) {
    RangedUnit::Reflect(fields);
    fields.Field("explosionRadius", explosionRadius, {0, 100});
    upgradeParameters.Reflect(fields, "upgradeParameters");
}

void Bomber::OnFirstFrame() {
    RangedUnit::OnFirstFrame();
    // The radius is read when a bomb spawns, so an upgrade affects later bombs while those already
    // in flight keep theirs.
    projectileSpawned = OnProjectileSpawned.Add([this](Projectiles::ProjectileBase& projectile) {
        if (auto* bomb = dynamic_cast<Projectiles::BombProjectile*>(&projectile)) bomb->SetExplosionRadius(explosionRadius);
    });
}

void Bomber::OnDestroyed() {
    RangedUnit::OnDestroyed();
    projectileSpawned.Reset();
}

void Bomber::Upgrade() {
    RangedUnit::Upgrade();
    ApplyUpgradeParameters();
}

// The entry's radius replaces the authored one rather than adding to it; a level without an entry
// changes nothing.
void Bomber::ApplyUpgradeParameters() {
    const UpgradeParameters* upgrade = upgradeParameters.At(UpgradeLevel(), GetEntity().Name());
    if (!upgrade) return;
    explosionRadius = upgrade->ExplosionRadius();
    upgrade->ApplyTo(*this);
}

}  // namespace Tarvolin::Gameplay::Units
