#include "game/match/RoundController.h"

#include "game/core/StaticRegistries.h"

namespace Tarvolin::Flow {

int RoundController::PlayerBuildingID = 0;
int RoundController::EnemyBuildingID = 0;
std::optional<Gameplay::EUnitTeam> RoundController::PreviousRoundLoser;

namespace {
// At program start: the fields are defined in this file, so any program that uses one links this registration.
const bool roundControllerRegistered = (StaticRegistries::Add(&RoundController::ClearProgress), true);
}  // namespace

void RoundController::ClearProgress() {
    PlayerBuildingID = 0;
    EnemyBuildingID = 0;
    PreviousRoundLoser.reset();
}

Engine::Routine RoundController::RoundFlow() { co_return; }
void RoundController::AddUnit(Gameplay::EUnitTeam, int, int, Engine::Vector3) {}
const std::vector<RoundController::SpawnedUnit>& RoundController::GetSpawnedUnits(Gameplay::EUnitTeam) {
    static const std::vector<SpawnedUnit> none;
    return none;
}
void RoundController::SetBuildingID(Gameplay::EUnitTeam, int) {}
void RoundController::StartFight() {}
std::vector<const Meta::Cards::CardConfig*> RoundController::GetCardsToSelect(Gameplay::EUnitTeam) const { return {}; }
void RoundController::SelectCard(const Meta::Cards::CardConfig&, Gameplay::EUnitTeam) {}
bool RoundController::HasUpgradeForUnit(Gameplay::EUnitTeam, int, int& appliedUpgradesCount) {
    appliedUpgradesCount = -1;
    return false;
}
void RoundController::IncrementUnitsDoublerCount(Gameplay::EUnitTeam, int) {}
void RoundController::OnFirstFrame() {}

}  // namespace Tarvolin::Flow
