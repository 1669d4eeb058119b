#pragma once
#include <optional>

#include "game/core/StaticSceneService.h"
#include "game/match/CardsDeck.h"
#include "game/match/LevelsParameters.h"

namespace Tarvolin::Levels {
class LevelConfig;
}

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

    /// How many cards a generated opponent's deck holds.
    static constexpr int GeneratedDeckSize = 4;

    /// Resolves the arena of the saved document's levelNumber and copies its level template into the scene.
    /// False, logged, when there are no arenas or the arena cannot be placed; the caller then does not start.
    bool LoadLevel();
    /// Begins the match (first round) or continues it after a round's scene reload: shows the gameplay screen,
    /// sets the lives, builds the opponent's deck once, logs "level_{n}_start" and starts the round flow. Logged
    /// and nothing started when no level was loaded or the scene has no RoundController.
    void StartLevel();
    /// Ends the match with its result: the win or defeat is counted in the saved document, one line "match
    /// result: ..." is logged, ClearProgress, and the gameplay scene is loaded again into the lobby. Called by
    /// the round-end window when a side is out of lives.
    void FinishLevel(bool victory);
    /// The opponent's multipliers (once per match) and deck: after w wins below the number of predefined matches,
    /// predefined match w (its units' first spawn cards in CardsBank; a unit without one is logged and left out);
    /// otherwise up to GeneratedDeckSize spawn cards of `arena`'s pool in random order. Every card's level is the
    /// player's summed deck level divided by the number of cards (integer division), clamped to the kind's
    /// levels.
    static void InitEnemyDeck(const Levels::LevelConfig& arena);
    /// The arena of the running match, set by LoadLevel; null before it.
    [[nodiscard]] const Levels::LevelConfig* CurrentLevelConfig() const { return currentLevelConfig; }
    /// The saved document's levelNumber (the arena chosen in the lobby).
    [[nodiscard]] static int CurrentLevel();
    /// CurrentLevel as an index into LevelsParameters' levels: a non-negative modulo, so the list repeats; 0 when
    /// there are no arenas.
    [[nodiscard]] static int CurrentLevelIndex();

    /// Both sides still have lives.
    [[nodiscard]] static bool IsLevelInProgress() { return PlayerLives > 0 && EnemyLives > 0; }
    /// The running match's opponent multipliers; with none set, a record whose multipliers are 1, so scaling
    /// outside a match (the sandbox, tests, the lobby) changes nothing. Valid until MatchDifficultyParameters
    /// changes.
    [[nodiscard]] static const Levels::LevelsParameters::MatchDifficultyParameters& CurrentDifficulty();
    /// Forgets every piece of match state: the round controller's and the level's too.
    static void ClearProgress();

    [[nodiscard]] const char* TypeName() const override { return "LevelController"; }

private:
    /// Lives of both sides at the start of a match, on the gameplay screen's counters with the sides' names.
    static void SetHealthForPlayers();

    const Levels::LevelConfig* currentLevelConfig = nullptr;
};

}  // namespace Tarvolin::Flow
