/*
 * Ties component names in authored data to the effects and camera classes.
 */
#include "game/fx/FxComponentTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "game/fx/AudioManager.h"
#include "game/fx/CameraController.h"
#include "game/fx/CameraShake.h"
#include "game/fx/VFXManager.h"

namespace Tarvolin {

void FxComponentTypes::Register() {
    using Engine::ComponentTypes;
    // These strings are the names scene data uses, so changing one breaks the scenes and templates
    // that carry it.
    ComponentTypes::Register<Cameras::CameraController>("CameraController");
    ComponentTypes::Register<GameAssets::Scripts::Cameras::CameraShake>("CameraShake");
    ComponentTypes::Register<VFXManager>("VFXManager");
    ComponentTypes::Register<AudioManager>("AudioManager");
}

}  // namespace Tarvolin
