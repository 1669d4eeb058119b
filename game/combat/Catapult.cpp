/*
 * Adds an upgrade table to the ranged unit; each upgrade runs the base step, then applies the
 * entry for the current level.
 */
#include "game/combat/Catapult.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"

namespace Tarvolin::Gameplay::Units {

void Catapult::Reflect(Engine::Fields& fields) {
    RangedUnit::Reflect(fields);
    upgradeParameters.Reflect(fields, "upgradeParameters");
}

void Catapult::Upgrade() {
    RangedUnit::Upgrade();
    ApplyUpgradeParameters();
}

void Catapult::ApplyUpgradeParameters() {
    const UpgradeParameters* upgrade = upgradeParameters.At(UpgradeLevel(), GetEntity().Name());
    if (!upgrade) return;
    // The cooldown is set outright from the entry, not scaled from the previous one.
    SetAttackCooldown(upgrade->Cooldown());
    upgrade->ApplyTo(*this);
}

}  // namespace Tarvolin::Gameplay::Units
