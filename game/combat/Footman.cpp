/*
 * Gives a melee unit the multipliers of its current upgrade level. Upgrade runs MeleeUnit's step
 * first, then looks up the row at UpgradeLevel, so row 0 belongs to level 0. A level without a row
 * is logged and changes nothing.
 */
#include "game/combat/Footman.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace Tarvolin::Gameplay::Units {

void Footman::UpgradeParameters::Reflect(Engine::Fields& fields) {
    fields.Field("upgradeName", upgradeName);
    fields.Field("healthMultiplier", healthMultiplier, {0, 1e3f});
    fields.Field("damageMultiplier", damageMultiplier, {0, 1e3f});
}

void Footman::Reflect(Engine::Fields& fields) {
    MeleeUnit::Reflect(fields);
    fields.Field("upgradeParameters", upgradeParameters);
}

void Footman::Upgrade() {
    MeleeUnit::Upgrade();
    ApplyUpgradeParameters();
}

// The cast comes before the subtraction, so an empty list gives -1 and every level is then
// rejected.
int Footman::GetMaxUpgradeLevel() const { return static_cast<int>(upgradeParameters.size()) - 1; }

void Footman::ApplyUpgradeParameters() {
    int level = UpgradeLevel();
    if (level < 0 || level > GetMaxUpgradeLevel()) {
        Engine::Log::Error("Footman", fmt::format("{}: upgrade level {} is outside upgradeParameters (0 to {}); its "
                                                  "values are not applied",
                                                  GetEntity().Name(), level, GetMaxUpgradeLevel()));
        return;
    }
    const UpgradeParameters& upgrade = upgradeParameters[level];
    // Must come first: both multipliers scale whatever this call leaves behind.
    SetDefaultHealthAndDamage();
    SetHealth(CurrentHealth() * upgrade.HealthMultiplier());
    SetDamage(attackDamage * upgrade.DamageMultiplier());
}

}  // namespace Tarvolin::Gameplay::Units
