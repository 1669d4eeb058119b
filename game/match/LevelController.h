#pragma once
#include <optional>

#include "game/core/StaticSceneService.h"
#include "game/match/CardsDeck.h"
#include "game/match/LevelsParameters.h"

namespace Tarvolin::Flow {

/// The match as a whole. Every round runs in a fresh load of the gameplay scene, so what a match remembers from
/// one round to the next lives in these static fields; ClearProgress forgets all of it when the match ends or is
/// left. None of it is saved: a match does not survive the end of the program.
class LevelController : public StaticSceneService<LevelController> {
public:
    /// Lives left on each side; 0 when no match is running.
    static int PlayerLives;
    static int EnemyLives;
    /// The opponent's deck, built once per match.
    static CardsDeck EnemyCardsDeck;
    /// The opponent's multipliers for this match; empty when no match is running.
    static std::optional<Levels::LevelsParameters::MatchDifficultyParameters> MatchDifficultyParameters;

    /// Both sides still have lives.
    [[nodiscard]] static bool IsLevelInProgress() { return PlayerLives > 0 && EnemyLives > 0; }
    /// The running match's opponent multipliers; with none set, a record whose multipliers are 1, so scaling
    /// outside a match (the sandbox, tests, the lobby) changes nothing. Valid until MatchDifficultyParameters
    /// changes.
    [[nodiscard]] static const Levels::LevelsParameters::MatchDifficultyParameters& CurrentDifficulty();
    /// Forgets every piece of match state: the round controller's and the level's too.
    static void ClearProgress();
};

}  // namespace Tarvolin::Flow
