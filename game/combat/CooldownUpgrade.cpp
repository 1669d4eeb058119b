/*
 * Declares the base's fields first, then the cooldown with a range of 0 to 1000 seconds.
 */
#include "game/combat/CooldownUpgrade.h"

#include "engine/assets/Fields.h"

namespace Tarvolin::Gameplay::Units {

void CooldownUpgrade::Reflect(Engine::Fields& fields) {
    UpgradeMultipliers::Reflect(fields);
    fields.Field("cooldown", cooldown, {0, 1e3f});
}

}  // namespace Tarvolin::Gameplay::Units
