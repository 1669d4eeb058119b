/*
 * Binds the names that level templates and scenes use to the component classes of a match.
 * Authored data refers to these strings, so changing one breaks the data that uses it, while a
 * class can be renamed freely.
 */
#include "game/match/MatchComponentTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "game/match/Level.h"
#include "game/match/LevelBackground.h"
#include "game/match/LevelController.h"
#include "game/match/RoundController.h"
#include "game/match/TutorialController.h"
#include "game/match/UnitsSpawner.h"

namespace Tarvolin::Gameplay {

void MatchComponentTypes::Register() {
    Engine::ComponentTypes::Register<Level>("Level");
    Engine::ComponentTypes::Register<Levels::LevelBackground>("LevelBackground");
    // The same string that LevelController::TypeName returns.
    Engine::ComponentTypes::Register<Flow::LevelController>("LevelController");
    Engine::ComponentTypes::Register<Flow::RoundController>("RoundController");
    Engine::ComponentTypes::Register<TutorialController>("TutorialController");
    Engine::ComponentTypes::Register<UnitsSpawner>("UnitsSpawner");
}

}  // namespace Tarvolin::Gameplay
