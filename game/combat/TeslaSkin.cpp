/*
 * Reflects the UnitSkin fields first, then the transform that ChainStartPoint() hands out as the
 * strike's origin.
 */
#include "game/combat/TeslaSkin.h"

#include "engine/assets/Fields.h"
#include "engine/core/Transform.h"

namespace Tarvolin::Gameplay::Units {

void TeslaSkin::Reflect(Engine::Fields& fields) {
    UnitSkin::Reflect(fields);
    fields.Field("chainStartPoint", chainStartPoint);
}

}  // namespace Tarvolin::Gameplay::Units
