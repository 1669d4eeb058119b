/*
 * Reads the match state into snapshots and condenses a run of them into one result per match.
 * Observe keeps the latest snapshot in which a side had lives, and builds the result from it once
 * both sides show none. It therefore has to be called after each frame: a skipped frame can leave
 * an outdated final score.
 */
#include "game/autoplay/MatchRecorder.h"

#include "game/autoplay/ScreenReader.h"

#include <fmt/format.h>

#include "game/combat/EUnitTeam.h"
#include "game/match/LevelController.h"
#include "game/match/RoundController.h"

namespace Tarvolin::Autoplay {

std::string MatchResult::Line() const {
    const char* winner = !playerWon ? "none" : *playerWon ? "player" : "enemy";
    return fmt::format("match {} winner={} rounds={} lives={}:{} seconds={:.1f} units={}:{} seed={}", number, winner,
                       rounds, playerLives, enemyLives, seconds, playerUnits, enemyUnits, seed);
}

namespace {
SideComposition CompositionOf(Gameplay::EUnitTeam team) {
    using Flow::RoundController;
    SideComposition side;
    side.building = team == Gameplay::EUnitTeam::Player ? RoundController::PlayerBuildingID
                                                        : RoundController::EnemyBuildingID;
    side.cards = RoundController::TakenCards(team);
    for (const RoundController::SpawnedUnit& unit : RoundController::GetSpawnedUnits(team))
        side.units.push_back(unit.UnitID);
    return side;
}
}  // namespace

MatchSnapshot MatchSnapshot::Current() {
    using Flow::LevelController;
    using Flow::RoundController;
    // Filled by position, so the order must match the first four fields of MatchSnapshot; swapping
    // two ints there would still compile.
    MatchSnapshot snapshot{LevelController::PlayerLives, LevelController::EnemyLives,
                           int(RoundController::GetSpawnedUnits(Gameplay::EUnitTeam::Player).size()),
                           int(RoundController::GetSpawnedUnits(Gameplay::EUnitTeam::Enemy).size())};
    snapshot.player = CompositionOf(Gameplay::EUnitTeam::Player);
    snapshot.enemy = CompositionOf(Gameplay::EUnitTeam::Enemy);
    snapshot.inLobby = ScreenReader::FrontWindow() == EWindow::Lobby;
    return snapshot;
}

std::optional<MatchResult> MatchRecorder::Observe(const MatchSnapshot& now, double gameTime, uint64_t seed) {
    // One side with lives is enough, so a decided score such as 2:0 still counts as running and
    // gets stored.
    bool running = now.playerLives > 0 || now.enemyLives > 0;
    if (running) {
        if (!inMatch) {
            inMatch = true;
            startTime = gameTime;
            startLives = now.playerLives + now.enemyLives;
        }
        last = now;
        return std::nullopt;
    }
    // No match was running before either, as in the lobby between matches, so there is nothing to
    // report.
    if (!inMatch) return std::nullopt;
    inMatch = false;
    MatchResult result;
    result.number = ++finished;
    // A match that ends normally leaves one side at no lives; both still alive means it was left.
    if (last.playerLives <= 0 || last.enemyLives <= 0) result.playerWon = last.playerLives > 0;
    // Counts each life lost as one round: from 3 lives each to a final 2:0 gives 6 - 2 - 0 = 4.
    result.rounds = startLives - last.playerLives - last.enemyLives;
    result.playerLives = last.playerLives;
    result.enemyLives = last.enemyLives;
    // The end is the frame in which the lives were found cleared, so time spent after the deciding
    // round is included.
    result.seconds = gameTime - startTime;
    result.playerUnits = last.playerUnits;
    result.enemyUnits = last.enemyUnits;
    result.seed = seed;
    result.player = last.player;
    result.enemy = last.enemy;
    return result;
}

}  // namespace Tarvolin::Autoplay
