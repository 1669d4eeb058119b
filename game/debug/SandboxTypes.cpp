/*
 * Binds component classes to the text names by which scene data refers to them. A further
 * component needs its header included here and a line in Register before a scene can name it.
 */
#include "game/debug/SandboxTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "game/debug/ArenaPreview.h"
#include "game/debug/EffectsShowcase.h"
#include "game/debug/SandboxAimLine.h"
#include "game/debug/SandboxGround.h"
#include "game/debug/SandboxHitFlash.h"
#include "game/debug/SandboxJumper.h"
#include "game/debug/SandboxWalker.h"
#include "game/debug/SiegeScene.h"
#include "game/debug/SkirmishSpawner.h"

namespace Tarvolin::Debug {

// Holds no guard of its own, so a repeated call passes the same names to ComponentTypes again.
// Keep each string equal to the class's TypeName().
void SandboxTypes::Register() {
    Engine::ComponentTypes::Register<ArenaPreview>("ArenaPreview");
    Engine::ComponentTypes::Register<EffectsShowcase>("EffectsShowcase");
    Engine::ComponentTypes::Register<SandboxAimLine>("SandboxAimLine");
    Engine::ComponentTypes::Register<SandboxGround>("SandboxGround");
    Engine::ComponentTypes::Register<SandboxHitFlash>("SandboxHitFlash");
    Engine::ComponentTypes::Register<SandboxJumper>("SandboxJumper");
    Engine::ComponentTypes::Register<SandboxWalker>("SandboxWalker");
    Engine::ComponentTypes::Register<SiegeScene>("SiegeScene");
    Engine::ComponentTypes::Register<SkirmishSpawner>("SkirmishSpawner");
}

}  // namespace Tarvolin::Debug
