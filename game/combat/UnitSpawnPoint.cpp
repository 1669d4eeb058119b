/*
 * Reads a spawn point's single authored value, the unit kind it accepts.
 */
#include "game/combat/UnitSpawnPoint.h"

#include "engine/assets/Fields.h"

namespace Tarvolin::Gameplay::Buildings {

void UnitSpawnPoint::Reflect(Engine::Fields& fields) { fields.Field("unitType", unitType); }

}  // namespace Tarvolin::Gameplay::Buildings
