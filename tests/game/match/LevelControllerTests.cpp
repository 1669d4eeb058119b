/*
 * Checks the match state that is kept in static members and so outlives any one controller object:
 * lives, the enemy's deck, the difficulty record, and the building ids and levels held by the
 * round controller and the level. The tests write these members directly, with no scene or
 * controller created, and read them back through the static queries. ClearProgress is the one call
 * that resets them all.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/match/Level.h"
#include "game/match/LevelController.h"
#include "game/match/RoundController.h"
#include "tests/game/core/GameCoreTest.h"

using Tarvolin::Flow::CardsDeck;
using Tarvolin::Flow::LevelController;
using Tarvolin::Flow::RoundController;
using Tarvolin::Gameplay::Level;
using Tarvolin::Meta::Cards::CardID;
using MatchDifficulty = Tarvolin::Levels::LevelsParameters::MatchDifficultyParameters;

namespace {

class LevelControllerTest : public Tarvolin::Testing::GameCoreTest {};

// Drops the levels and keeps the deck's own order, which is what the tests compare.
std::vector<int> DeckIds(const CardsDeck& deck) {
    std::vector<int> ids;
    for (const CardsDeck::Entry& entry : deck.Entries()) ids.push_back(entry.Card.ID());
    return ids;
}

}  // namespace

TEST_F(LevelControllerTest, MultipliersReadOneWithNoMatchRunning) {
    EXPECT_FALSE(LevelController::MatchDifficultyParameters);
    EXPECT_EQ(LevelController::CurrentDifficulty().HealthMultiplier(), 1);
    EXPECT_EQ(LevelController::CurrentDifficulty().DamageMultiplier(), 1);

    MatchDifficulty hard;
    // Damage comes first and health second. The two values differ, so swapped arguments or getters
    // would show up below.
    hard.Set(2, 3);
    LevelController::MatchDifficultyParameters = hard;
    EXPECT_EQ(LevelController::CurrentDifficulty().DamageMultiplier(), 2);
    EXPECT_EQ(LevelController::CurrentDifficulty().HealthMultiplier(), 3);

    LevelController::ClearProgress();
    EXPECT_EQ(LevelController::CurrentDifficulty().HealthMultiplier(), 1);
}

TEST_F(LevelControllerTest, EnemyCardsDeckKeepsTheOrderCardsWereAdded) {
    // A reference to the shared static deck, not a copy. The exact lists below rely on it being
    // empty when the test begins.
    CardsDeck& deck = LevelController::EnemyCardsDeck;
    deck.Set(CardID(7), 1);
    deck.Set(CardID(2), 1);
    deck.Set(CardID(5), 3);
    EXPECT_EQ(DeckIds(deck), (std::vector<int>{7, 2, 5}));

    // Card 2 goes from level 1 to level 4 in place; a second entry or a move to the end would
    // change the list of ids.
    deck.Set(CardID(2), 4);
    EXPECT_EQ(DeckIds(deck), (std::vector<int>{7, 2, 5})) << "a card is held once and keeps its place";
    EXPECT_EQ(deck.LevelOf(CardID(2)), 4);
    // A card that is not held has no level at all, which keeps it apart from a card held at level
    // 0.
    EXPECT_EQ(deck.LevelOf(CardID(9)), std::nullopt);
}

TEST_F(LevelControllerTest, LevelIsInProgressOnlyWhileBothSidesHaveLives) {
    struct Case {
        int player;
        int enemy;
        bool inProgress;
    };
    // One side at zero is enough to end the level, whichever side it is, and one life each is the
    // smallest state that counts as in progress.
    const Case cases[] = {{0, 0, false}, {3, 0, false}, {0, 2, false}, {1, 1, true}, {4, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.player << " vs " << c.enemy);
        LevelController::PlayerLives = c.player;
        LevelController::EnemyLives = c.enemy;
        EXPECT_EQ(LevelController::IsLevelInProgress(), c.inProgress);
    }
}

TEST_F(LevelControllerTest, ClearProgressForgetsEveryPieceOfMatchState) {
    // Each member is first moved away from its cleared value, since a member left at zero would
    // pass the checks below without being reset. A new piece of match state needs a line here and
    // one after the call.
    LevelController::PlayerLives = 2;
    LevelController::EnemyLives = 1;
    LevelController::EnemyCardsDeck.Set(CardID(3), 2);
    LevelController::MatchDifficultyParameters = MatchDifficulty{};
    RoundController::PlayerBuildingID = 4;
    RoundController::EnemyBuildingID = 5;
    Level::PlayerBuildingLevel = 2;
    Level::EnemyBuildingLevel = 1;

    LevelController::ClearProgress();

    EXPECT_FALSE(LevelController::IsLevelInProgress());
    EXPECT_EQ(LevelController::PlayerLives, 0);
    EXPECT_EQ(LevelController::EnemyLives, 0);
    EXPECT_TRUE(LevelController::EnemyCardsDeck.IsEmpty());
    EXPECT_FALSE(LevelController::MatchDifficultyParameters);
    EXPECT_EQ(RoundController::PlayerBuildingID, 0);
    EXPECT_EQ(RoundController::EnemyBuildingID, 0);
    EXPECT_EQ(Level::PlayerBuildingLevel, 0);
    EXPECT_EQ(Level::EnemyBuildingLevel, 0);
}
