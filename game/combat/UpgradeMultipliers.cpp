/*
 * Turns an upgrade level's authored multipliers into a unit's health and damage, and logs a unit
 * whose level has no entry in its table.
 */
#include "game/combat/UpgradeMultipliers.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace Tarvolin::Gameplay::Units {

void UpgradeMultipliers::Reflect(Engine::Fields& fields) {
    fields.Field("upgradeName", upgradeName);
    fields.Field("healthMultiplier", healthMultiplier, {0, 1e3f});
    fields.Field("damageMultiplier", damageMultiplier, {0, 1e3f});
}

void UpgradeMultipliers::ApplyTo(Unit& unit) const {
    // Both lines below read the unit's current values, so this restores the defaults first;
    // otherwise a second upgrade would multiply the result of the first.
    unit.SetDefaultHealthAndDamage();
    unit.SetHealth(unit.CurrentHealth() * healthMultiplier);
    unit.SetDamage(unit.AttackDamage() * damageMultiplier);
}

void UpgradeMultipliers::ReportOutside(const Unit& unit, size_t count) {
    // The count is cast before subtracting, so an empty table reads "0 to -1" instead of a wrapped
    // size_t.
    Engine::Log::Error(unit.TypeName(),
                       fmt::format("{}: upgrade level {} is outside upgradeParameters (0 to {}); its values are not "
                                   "applied",
                                   unit.GetEntity().Name(), unit.UpgradeLevel(), static_cast<int>(count) - 1));
}

}  // namespace Tarvolin::Gameplay::Units
