/*
 * Loads the spearman's projectile damage reduction and lets an upgrade level change it.
 */
#include "game/combat/Spearman.h"

namespace Tarvolin::Gameplay::Units {

void SpearmanUpgrade::Reflect(Engine::Fields& fields) {
    UpgradeMultipliers::Reflect(fields);
    fields.Field("damageReductionFromProjectiles", damageReductionFromProjectiles, {0, 1});
}

void Spearman::Reflect(Engine::Fields& fields) {
    MeleeKind::Reflect(fields);
    fields.Field("damageReductionFromProjectiles", damageReductionFromProjectiles, {0, 1});
}

void Spearman::ApplyKindValues(const SpearmanUpgrade& upgrade) {
    // The level's share replaces the current one and does not stack: 0.5 followed by a level of
    // 0.7 gives 0.7.
    damageReductionFromProjectiles = upgrade.DamageReductionFromProjectiles();
}

}  // namespace Tarvolin::Gameplay::Units
