#include "game/match/RoundController.h"

#include "game/core/StaticRegistries.h"

namespace Tarvolin::Flow {

int RoundController::PlayerBuildingID = 0;
int RoundController::EnemyBuildingID = 0;

namespace {
// At program start: the fields are defined in this file, so any program that uses one links this registration.
const bool registered = (StaticRegistries::Add(&RoundController::ClearProgress), true);
}  // namespace

void RoundController::ClearProgress() {
    PlayerBuildingID = 0;
    EnemyBuildingID = 0;
}

}  // namespace Tarvolin::Flow
