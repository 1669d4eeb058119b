/*
 * Registers the three components under the same strings that their TypeName methods return, so a
 * renamed component needs its name changed in both places.
 */
#include "game/debug/DebugMenuTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "game/debug/DebugMenu.h"
#include "game/debug/DebugMenuController.h"
#include "game/debug/FPSWidget.h"

namespace Tarvolin::DebugUtilities {

void DebugMenuTypes::Register() {
    Engine::ComponentTypes::Register<DebugMenuController>("DebugMenuController");
    Engine::ComponentTypes::Register<DebugMenu>("DebugMenu");
    Engine::ComponentTypes::Register<FPSWidget>("FPSWidget");
}

}  // namespace Tarvolin::DebugUtilities
