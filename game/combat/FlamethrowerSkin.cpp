/*
 * Exposes the skin's two transform references to reflection by name, after the fields that
 * UnitSkin handles itself.
 */
#include "game/combat/FlamethrowerSkin.h"

#include "engine/assets/Fields.h"
#include "engine/core/Transform.h"

namespace Tarvolin::Gameplay::Units {

void FlamethrowerSkin::Reflect(Engine::Fields& fields) {
    UnitSkin::Reflect(fields);
    fields.Field("rotationPivot", rotationPivot);
    fields.Field("particlesRoot", particlesRoot);
}

}  // namespace Tarvolin::Gameplay::Units
