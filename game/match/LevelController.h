#pragma once
#include <optional>
#include <vector>

#include "game/core/StaticSceneService.h"
#include "game/leagues/MemberInfo.h"
#include "game/match/CardsDeck.h"
#include "game/match/LevelsParameters.h"
#include "game/progress/Reward.h"

namespace Tarvolin::Levels {
class LevelConfig;
}

namespace Tarvolin::Flow {

/// The match as a whole. Every round runs in a fresh load of the gameplay scene, so what a match remembers from
/// one round to the next lives in these static fields; ClearProgress forgets all of it when the match ends or is
/// left. None of it is saved: a match does not survive the end of the program.
class LevelController : public StaticSceneService<LevelController> {
public:
    /// The opponent shown during the match, drawn by the match search; empty until then and when no match is
    /// running, in which case the match meets the tutorial bot.
    static std::optional<Leagues::MemberInfo> EnemyInfo;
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
    /// takes back the paid access to the selected arena (each match in it is paid for), sets the lives, builds the opponent's deck once, logs "level_{n}_start" and starts the round flow. Logged
    /// and nothing started when no level was loaded or the scene has no RoundController.
    void StartLevel();
    /// Ends the match with its result: the league points move (LeaguesManager::CompleteLevel), the arena's points move and the win or defeat is counted in the saved
    /// document, the rewards are drawn (GetRandomRewards after a victory, one draw of the arena's loseReward after
    /// a defeat), one line "match result: ..." is logged, ClearProgress, and the result window opens with them; it
    /// grants them when the player goes on. Without that window the rewards are granted at once and the player goes
    /// back to the lobby. Called by the round-end window when a side is out of lives.
    void FinishLevel(bool victory);
    /// A victory's rewards: every rule of the loaded arena's winRewards drawn in order (a card rule splits its copies
    /// over cards). None before a level is loaded.
    [[nodiscard]] std::vector<Rewards::Reward> GetRandomRewards() const;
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
    /// Lives of both sides at the start of a match, on the gameplay screen's counters with the sides' names (the
    /// player's league name, the opponent's); a match begun without a drawn opponent meets the tutorial bot. While
    /// the first-match tutorial is active the controller's entity gets its hints (FirstMatchTutorial).
    static void SetHealthForPlayers();

    const Levels::LevelConfig* currentLevelConfig = nullptr;
};

}  // namespace Tarvolin::Flow
