/*
 * Binds each ground component class to the string that templates use for it, so changing a string
 * breaks the templates that already contain it.
 */
#include "game/combat/GroundComponentTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "game/combat/GroundGenerator.h"
#include "game/combat/GroundGizmos.h"
#include "game/combat/GroundSplineDuplicator.h"

namespace Tarvolin::Gameplay {

void GroundComponentTypes::Register() {
    Engine::ComponentTypes::Register<GroundGenerator>("GroundGenerator");
    Engine::ComponentTypes::Register<GroundGizmos>("GroundGizmos");
    Engine::ComponentTypes::Register<GroundSplineDuplicator>("GroundSplineDuplicator");
}

}  // namespace Tarvolin::Gameplay
