/*
 * Loads a ranged look's two projectile references after the base skin's own fields, for the unit
 * to take over later.
 */
#include "game/combat/RangedSkin.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"

namespace Tarvolin::Gameplay::Units {

void RangedSkin::Reflect(Engine::Fields& fields) {
    UnitSkin::Reflect(fields);
    fields.Field("projectileTemplate", projectileTemplate);
    fields.Field("projectileObject", projectileObject);
}

}  // namespace Tarvolin::Gameplay::Units
