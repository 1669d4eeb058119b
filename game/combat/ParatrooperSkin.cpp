/*
 * Adds the rocket and weapon references to the fields a unit skin already reads or writes.
 */
#include "game/combat/ParatrooperSkin.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"

namespace Tarvolin::Gameplay::Units {

void ParatrooperSkin::Reflect(Engine::Fields& fields) {
    UnitSkin::Reflect(fields);
    fields.Field("rocket", rocket);
    fields.Field("weapon", weapon);
}

}  // namespace Tarvolin::Gameplay::Units
