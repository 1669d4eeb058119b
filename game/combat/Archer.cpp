/*
 * Adds two things to a ranged unit: it marks the arrows of enemy archers as they spawn, and it
 * applies the table entry for the current upgrade level. The spawn handler captures `this`, so its
 * subscription is a member and is dropped in OnDestroyed.
 */
#include "game/combat/Archer.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "game/combat/ArrowProjectile.h"

namespace Tarvolin::Gameplay::Units {

void Archer::Reflect(Engine::Fields& fields) {
    RangedUnit::Reflect(fields);
    upgradeParameters.Reflect(fields, "upgradeParameters");
}

void Archer::OnFirstFrame() {
    RangedUnit::OnFirstFrame();
    projectileSpawned = OnProjectileSpawned.Add([this](Projectiles::ProjectileBase& projectile) {
        if (Team() != EUnitTeam::Enemy) return;
        if (auto* arrow = dynamic_cast<Projectiles::ArrowProjectile*>(&projectile)) arrow->SetAsEnemy();
    });
}

void Archer::OnDestroyed() {
    RangedUnit::OnDestroyed();
    projectileSpawned.Reset();
}

void Archer::Upgrade() {
    RangedUnit::Upgrade();
    ApplyUpgradeParameters();
}

// Without a table entry for the level, cooldown and multipliers stay as they are.
void Archer::ApplyUpgradeParameters() {
    const UpgradeParameters* upgrade = upgradeParameters.At(UpgradeLevel(), GetEntity().Name());
    if (!upgrade) return;
    SetAttackCooldown(upgrade->Cooldown());
    upgrade->ApplyTo(*this);
}

}  // namespace Tarvolin::Gameplay::Units
