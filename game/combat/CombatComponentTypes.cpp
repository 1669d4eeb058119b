#include "game/combat/CombatComponentTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "game/combat/DamageableBase.h"
#include "game/combat/GroundGenerator.h"
#include "game/combat/GroundGizmos.h"
#include "game/combat/GroundSplineDuplicator.h"

namespace Tarvolin::Gameplay {

void CombatComponentTypes::Register() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<DamageableBase>("DamageableBase");
    ComponentTypes::Register<GroundGenerator>("GroundGenerator");
    ComponentTypes::Register<GroundGizmos>("GroundGizmos");
    ComponentTypes::Register<GroundSplineDuplicator>("GroundSplineDuplicator");
}

}  // namespace Tarvolin::Gameplay
