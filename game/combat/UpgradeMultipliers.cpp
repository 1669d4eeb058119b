#include "game/combat/UpgradeMultipliers.h"

#include "engine/assets/Fields.h"
#include "game/combat/Unit.h"

namespace Tarvolin::Gameplay::Units {

void UpgradeMultipliers::Reflect(Engine::Fields& fields) {
    fields.Field("upgradeName", upgradeName);
    fields.Field("healthMultiplier", healthMultiplier, {0, 1e3f});
    fields.Field("damageMultiplier", damageMultiplier, {0, 1e3f});
}

void UpgradeMultipliers::ApplyTo(Unit& unit) const {
    unit.SetDefaultHealthAndDamage();
    unit.SetHealth(unit.CurrentHealth() * healthMultiplier);
    unit.SetDamage(unit.AttackDamage() * damageMultiplier);
}

}  // namespace Tarvolin::Gameplay::Units
