#include "game/match/LevelController.h"

#include "game/core/StaticRegistries.h"
#include "game/match/Level.h"
#include "game/match/RoundController.h"

namespace Tarvolin::Flow {

int LevelController::PlayerLives = 0;
int LevelController::EnemyLives = 0;
CardsDeck LevelController::EnemyCardsDeck;
std::optional<Levels::LevelsParameters::MatchDifficultyParameters> LevelController::MatchDifficultyParameters;

namespace {
// At program start: the fields are defined in this file, so any program that uses one links this registration.
const bool levelControllerRegistered = (StaticRegistries::Add(&LevelController::ClearProgress), true);
}  // namespace

const Levels::LevelsParameters::MatchDifficultyParameters& LevelController::CurrentDifficulty() {
    static const Levels::LevelsParameters::MatchDifficultyParameters unscaled;
    return MatchDifficultyParameters ? *MatchDifficultyParameters : unscaled;
}

bool LevelController::LoadLevel() { return false; }
void LevelController::StartLevel() {}
void LevelController::FinishLevel(bool) {}
int LevelController::CurrentLevel() { return 0; }
int LevelController::CurrentLevelIndex() { return 0; }

void LevelController::ClearProgress() {
    RoundController::ClearProgress();
    MatchDifficultyParameters.reset();
    PlayerLives = 0;
    EnemyLives = 0;
    EnemyCardsDeck.Clear();
    Gameplay::Level::ClearProgress();
}

}  // namespace Tarvolin::Flow
