#include "game/match/Level.h"

#include "game/core/StaticRegistries.h"

namespace Tarvolin::Gameplay {

int Level::PlayerBuildingLevel = 0;
int Level::EnemyBuildingLevel = 0;

namespace {
// At program start: the fields are defined in this file, so any program that uses one links this registration.
const bool registered = (StaticRegistries::Add(&Level::ClearProgress), true);

int& BuildingLevelOf(EUnitTeam team) {
    return team == EUnitTeam::Player ? Level::PlayerBuildingLevel : Level::EnemyBuildingLevel;
}
}  // namespace

void Level::UpgradeBuilding(EUnitTeam team) {
    ++BuildingLevelOf(team);
    OnBuildingUpgrade.Raise(team);
}

int Level::GetBuildingLevel(EUnitTeam team) { return BuildingLevelOf(team); }

void Level::ClearProgress() {
    PlayerBuildingLevel = 0;
    EnemyBuildingLevel = 0;
}

}  // namespace Tarvolin::Gameplay
