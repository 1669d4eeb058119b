#include "game/combat/CombatComponentTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "game/combat/Building.h"
#include "game/combat/BuildingPiece.h"
#include "game/combat/DamageableBase.h"
#include "game/combat/PhysicalPiece.h"
#include "game/combat/SpawnBox.h"
#include "game/combat/TeamSprite.h"
#include "game/combat/UnitSpawnPoint.h"
#include "game/match/Level.h"

namespace Tarvolin::Gameplay {

void CombatComponentTypes::Register() {
    Engine::ComponentTypes::Register<DamageableBase>("DamageableBase");
    Engine::ComponentTypes::Register<Buildings::Building>("Building");
    Engine::ComponentTypes::Register<Buildings::BuildingPiece>("BuildingPiece");
    Engine::ComponentTypes::Register<Buildings::PhysicalPiece>("PhysicalPiece");
    Engine::ComponentTypes::Register<Buildings::SpawnBox>("SpawnBox");
    Engine::ComponentTypes::Register<Buildings::UnitSpawnPoint>("UnitSpawnPoint");
    Engine::ComponentTypes::Register<Buildings::TeamSprite>("TeamSprite");
    // The battlefield that places the buildings and hosts their construction.
    Engine::ComponentTypes::Register<Level>("Level");
}

}  // namespace Tarvolin::Gameplay
