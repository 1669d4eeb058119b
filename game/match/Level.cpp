/*
 * Places each side's building on the battlefield and counts the upgrades it has taken.
 * CreateBuilding goes from the building id held by RoundController through BuildingsBank to a
 * template, copies it under the Level and keeps the copy's Building for GetBuilding. The upgrade
 * counters are static and separate from the placed buildings, so UpgradeBuilding changes a number
 * and tells the listeners without touching a building itself.
 */
#include "game/match/Level.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/routines/Routines.h"
#include "game/combat/Building.h"
#include "game/core/Configs/BuildingsBank.h"
#include "game/core/Global.h"
#include "game/core/StaticRegistries.h"
#include "game/match/RoundController.h"

namespace Tarvolin::Gameplay {

int Level::PlayerBuildingLevel = 0;
int Level::EnemyBuildingLevel = 0;

namespace {
// At program start: the fields are defined in this file, so any program that uses one links this registration.
const bool levelRegistered = (StaticRegistries::Add(&Level::ClearProgress), true);

// Returns a reference, so the increment in UpgradeBuilding lands in the static counter itself.
int& BuildingLevelOf(EUnitTeam team) {
    return team == EUnitTeam::Player ? Level::PlayerBuildingLevel : Level::EnemyBuildingLevel;
}
}  // namespace

void Level::Reflect(Engine::Fields& fields) {
    fields.Field("playerBuildingSpawnPoint", playerBuildingSpawnPoint);
    fields.Field("enemyBuildingSpawnPoint", enemyBuildingSpawnPoint);
}

// Each failed step logs an error and returns before the side's building field is assigned, so an
// earlier value stays as it was.
void Level::CreateBuilding(EUnitTeam team, bool showAnimation) {
    bool isPlayer = team == EUnitTeam::Player;
    int id = isPlayer ? Flow::RoundController::PlayerBuildingID : Flow::RoundController::EnemyBuildingID;
    const char* side = isPlayer ? "player" : "opponent";
    if (id == 0) {
        Engine::Log::Error("Level", fmt::format("no building was chosen for the {}'s side: none is placed", side));
        return;
    }
    const Buildings::BuildingConfig* config = Global::BuildingsBank().GetItem(id);
    if (!config) {
        Engine::Log::Error("Level", fmt::format("building {} of the {}'s side is not in BuildingsBank: none is placed",
                                                id, side));
        return;
    }
    std::shared_ptr<Engine::Template> authored = config->Template().Get();
    if (!authored) {
        Engine::Log::Error("Level", fmt::format("building {} has no loadable template ('{}'): none is placed", id,
                                                config->Template().Path()));
        return;
    }
    Engine::Entity& copy = Engine::Templates::Copy(*authored, &GetTransform());
    copy.GetTransform().SetPosition(isPlayer ? playerBuildingSpawnPoint : enemyBuildingSpawnPoint);
    copy.GetTransform().SetRotation(0);
    auto* building = copy.Find<Buildings::Building>();
    if (!building) {
        Engine::Log::Error("Level", fmt::format("the template '{}' of building {} has no Building on its root",
                                                config->Template().Path(), id));
        // The copy has already been made at this point, so it is removed rather than left standing
        // as an entity no field refers to.
        Engine::Destroy(&copy);
        return;
    }
    (isPlayer ? playerBuilding : enemyBuilding) = building;
    building->SetTeam(isPlayer ? EUnitTeam::Player : EUnitTeam::Enemy);
    // Started last, once the team is set and GetBuilding can already return the building.
    if (showAnimation) Engine::StartRoutine(*this, building->Construct());
}

Buildings::Building* Level::GetBuilding(EUnitTeam team) const {
    return (team == EUnitTeam::Player ? playerBuilding : enemyBuilding).Get();
}

void Level::UpgradeBuilding(EUnitTeam team) {
    ++BuildingLevelOf(team);
    // Raised after the increment, so a listener that calls GetBuildingLevel reads the new value:
    // going from 1 to 2, it sees 2.
    OnBuildingUpgrade.Raise(team);
}

int Level::GetBuildingLevel(EUnitTeam team) { return BuildingLevelOf(team); }

void Level::ClearProgress() {
    PlayerBuildingLevel = 0;
    EnemyBuildingLevel = 0;
}

}  // namespace Tarvolin::Gameplay
