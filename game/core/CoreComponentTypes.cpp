/*
 * Ties each component class to the name that authored scenes and templates use; changing a string
 * breaks files that hold it.
 */
#include "game/core/CoreComponentTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "game/core/RoutinesHolder.h"
#include "game/core/Startup/EnterPoint.h"

namespace Tarvolin {

void CoreComponentTypes::Register() {
    Engine::ComponentTypes::Register<Startup::EnterPoint>("EnterPoint");
    Engine::ComponentTypes::Register<RoutinesHolder>("RoutinesHolder");
}

}  // namespace Tarvolin
