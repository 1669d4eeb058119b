/*
 * Checks how a match is set up from saved progress: which cards the opponent gets and at what
 * level, which arena is current, and what a second start within the same match leaves alone. The
 * fixture writes small banks and parameters to disk, and each test stores a progress document,
 * loads it and then calls the level controller. The outcome is read from the controller's static
 * deck, difficulty and lives. Assets that a test replaces must be written before the call that
 * first reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Entity.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/Configs/LevelID.h"
#include "game/match/LevelConfig.h"
#include "game/match/LevelController.h"
#include "game/match/RoundController.h"
#include "game/progress/PlayerProgress.h"
#include "tests/game/core/TestAssets.h"
#include "tests/support/CaseName.h"

using Tarvolin::Flow::CardsDeck;
using Tarvolin::Flow::LevelController;
using Tarvolin::Flow::RoundController;
using Tarvolin::Levels::LevelID;
using Tarvolin::Progress::PlayerProgress;

namespace {

// A count of n gives levels 0 to n - 1; LevelValues(2) is a list of two equal records.
std::string LevelValues(int count) {
    std::string values;
    for (int i = 0; i < count; ++i) values += fmt::format("{}{{\"health\": 10, \"damage\": 1}}", i ? ", " : "");
    return "[" + values + "]";
}

/// Five kinds, kind 5 with levels 0..2 only; one spawn card per kind (1x) and a second for kind 1 (16) later in the
/// bank; one predefined match; five arenas whose generated opponents draw from every spawn card.
class MatchLifecycleTest : public Tarvolin::Testing::AuthoredAssetsTest {
protected:
    void SetUp() override {
        AuthoredAssetsTest::SetUp();
        std::string units;
        for (int kind = 1; kind <= 5; ++kind)
            units += fmt::format("{}{{\"id\": {}, \"levelValues\": {}}}", kind > 1 ? ", " : "", kind,
                                 LevelValues(kind == 5 ? 3 : 10));
        Write("DataBanks/UnitsBank.json", "{\"items\": [" + units + "]}");
        std::string cards;
        // Card ids are 10 plus the kind, so 11 to 15. Each entry ends in a comma because cards 16
        // and 21 are appended after the loop.
        for (int kind = 1; kind <= 5; ++kind)
            cards += fmt::format("{{\"id\": {}, \"cardType\": \"UnitSpawn\", \"unitID\": {{\"id\": {}}}}}, ", 10 + kind,
                                 kind);
        Write("DataBanks/CardsBank.json",
              "{\"items\": [" + cards + R"({"id": 16, "cardType": "UnitSpawn", "unitID": {"id": 1}},
                                           {"id": 21, "cardType": "UnitDoubler", "unitID": {"id": 1}}]})");
        Write("Parameters/LevelsParameters.json", R"({
            "levels": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}, {"id": 5}],
            "predefinedMatches": [{"healthMultiplier": 0.5, "damageMultiplier": 0.25,
                                   "units": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": 5}]}]})");
        std::string arenas;
        for (int id = 1; id <= 5; ++id)
            arenas += fmt::format(R"({}{{"id": {}, "botsDifficultyRange": [2, 2],
                "botAvailableCards": [{{"id": 11}}, {{"id": 12}}, {{"id": 13}}, {{"id": 14}}, {{"id": 15}}, {{"id": 21}}]}})",
                                  id > 1 ? ", " : "", id);
        Write("DataBanks/LevelsBank.json", "{\"items\": [" + arenas + "]}");
        Write("Parameters/GeneralParameters.json", R"({"livesCount": 3})");
    }
    void TearDown() override {
        // The progress instance outlives a test object, so it is dropped here, before the base
        // fixture is torn down, and the next test loads its own.
        PlayerProgress::ClearInstance();
        AuthoredAssetsTest::TearDown();
    }

    /// A saved document with `wins`, the arena number and a deck of cards 11..14 at `levels`.
    static void LoadProgress(int wins, std::vector<int> levels, int levelNumber = 0) {
        std::string owned;
        // Card ids count up from 11, one per given level. With no levels the player owns no cards,
        // though the deck still names four.
        for (size_t i = 0; i < levels.size(); ++i)
            owned += fmt::format("{}{{\"ID\": {}, \"Level\": {}, \"Progress\": 0}}", i ? ", " : "", 11 + i, levels[i]);
        std::string text = fmt::format(
            R"({{"levelNumber": {}, "winsCount": {}, "cardsData": {{"unlockedCards": [{}], "deck": [11, 12, 13, 14]}}}})",
            levelNumber, wins, owned);
        // The text goes through the preference store and is then loaded from it, so the tests use
        // the same reading path as a saved game.
        ASSERT_TRUE(Engine::PreferenceStore::Current().SetString(PlayerProgress::PrefsKey, text));
        PlayerProgress::Load();
    }

    static const Tarvolin::Levels::LevelConfig& Arena() { return *LevelID(1).Item(); }

    // Pairs of card id and level in deck order, a form that can be compared and printed.
    static std::vector<std::pair<int, int>> Deck() {
        std::vector<std::pair<int, int>> entries;
        for (const CardsDeck::Entry& entry : LevelController::EnemyCardsDeck.Entries())
            entries.emplace_back(entry.Card.ID(), entry.Level);
        return entries;
    }
};

struct PredefinedCase {
    const char* name;
    std::vector<int> playerLevels;
    std::vector<std::pair<int, int>> deck;
};

class PredefinedOpponent : public MatchLifecycleTest, public testing::WithParamInterface<PredefinedCase> {};

}  // namespace

// The deck follows the match's units with each kind's first spawn card; the level is the player's summed deck level
// over the four cards, remainder dropped, and kind 5 stops at its highest level, 2.
TEST_P(PredefinedOpponent, TakesItsUnitsFirstCardsAtThePlayersAverageLevel) {
    LoadProgress(0, GetParam().playerLevels);
    // With no wins the first predefined match applies. Its units 1, 2, 3 and 5 give cards 11, 12,
    // 13 and 15; card 16 also spawns kind 1 but comes later in the bank.
    LevelController::InitEnemyDeck(Arena());
    EXPECT_EQ(Deck(), GetParam().deck);
    ASSERT_TRUE(LevelController::MatchDifficultyParameters);
    EXPECT_FLOAT_EQ(LevelController::MatchDifficultyParameters->DamageMultiplier(), 0.25f);
    EXPECT_FLOAT_EQ(LevelController::MatchDifficultyParameters->HealthMultiplier(), 0.5f);
}

// Sums of 12 and 13 both give 3 over four cards, and card 15 is held to 2. A sum of 3 gives 0,
// which is a valid level.
INSTANTIATE_TEST_SUITE_P(
    Levels, PredefinedOpponent,
    testing::Values(PredefinedCase{"sum 12", {2, 3, 3, 4}, {{11, 3}, {12, 3}, {13, 3}, {15, 2}}},
                    PredefinedCase{"sum 13", {2, 3, 4, 4}, {{11, 3}, {12, 3}, {13, 3}, {15, 2}}},
                    PredefinedCase{"sum 3", {0, 1, 2, 0}, {{11, 0}, {12, 0}, {13, 0}, {15, 0}}}),
    Tarvolin::Testing::ByName{});

TEST_F(MatchLifecycleTest, OnceThePredefinedMatchesAreUsedUpTheOpponentIsDrawnFromTheArena) {
    // One win is enough to pass the single predefined match.
    LoadProgress(1, {4, 4, 4, 4});
    LevelController::InitEnemyDeck(Arena());
    std::vector<std::pair<int, int>> deck = Deck();
    ASSERT_EQ(deck.size(), 4u) << "four of the arena's five spawn cards";
    for (auto [card, level] : deck) {
        EXPECT_TRUE(card >= 11 && card <= 15) << card << " is a spawn card of the pool";
        // The cards drawn may differ, so membership and level are checked, not a fixed list. The
        // level is 16 / 4 = 4, except for card 15, whose kind stops at 2. The doubler, card 21, is
        // in the arena's pool but must not be drawn.
        EXPECT_EQ(level, card == 15 ? 2 : 4);
    }
    ASSERT_TRUE(LevelController::MatchDifficultyParameters);
    // The arena's range is [2, 2], so the draw can only be 2, and it serves as both multipliers.
    EXPECT_FLOAT_EQ(LevelController::MatchDifficultyParameters->DamageMultiplier(), 2);
    EXPECT_FLOAT_EQ(LevelController::MatchDifficultyParameters->HealthMultiplier(), 2);
}

TEST_F(MatchLifecycleTest, APredefinedUnitWithoutASpawnCardIsLeftOutWithAnError) {
    Write("Parameters/LevelsParameters.json", R"({"levels": [{"id": 1}],
        "predefinedMatches": [{"units": [{"id": 1}, {"id": 9}]}]})");
    LoadProgress(0, {2, 2, 2, 2});
    LevelController::InitEnemyDeck(Arena());
    // The summed level is shared among the cards that made it into the deck: 2 + 2 + 2 + 2 = 8
    // over one card is 8. Kind 1 has levels 0 to 9, so nothing is cut off.
    EXPECT_EQ(Deck(), (std::vector<std::pair<int, int>>{{11, 8}}));
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"Match 1", "unit 9"}));
}

TEST_F(MatchLifecycleTest, CurrentLevelIndexWrapsAnyStoredNumberOntoTheArenas) {
    struct Case {
        int levelNumber;
        int index;
    };
    // With five arenas, 7 becomes 2. Negative numbers wrap from the end: -7 % 5 is -2 in C++, and
    // adding 5 gives 3, while -5 lands exactly on 0.
    for (Case c : {Case{0, 0}, Case{4, 4}, Case{7, 2}, Case{-1, 4}, Case{-5, 0}, Case{-7, 3}}) {
        SCOPED_TRACE(c.levelNumber);
        LoadProgress(0, {}, c.levelNumber);
        EXPECT_EQ(LevelController::CurrentLevelIndex(), c.index);
    }
}

TEST_F(MatchLifecycleTest, NoArenasIsAnErrorAndNothingIsLoaded) {
    Write("Parameters/LevelsParameters.json", R"({"levels": []})");
    // A stored number of 7 with no arenas to wrap it onto must still give index 0, not a division
    // by zero.
    LoadProgress(0, {}, 7);
    LevelController& controller = Engine::Entity::Create("LevelController").Add<LevelController>();
    EXPECT_EQ(LevelController::CurrentLevelIndex(), 0);
    EXPECT_FALSE(controller.LoadLevel());
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"no levels"}));
}

TEST_F(MatchLifecycleTest, ASecondStartInTheSameMatchKeepsLivesAndDeckAndLogsTheStartAgain) {
    Write("Templates/Battlefield.json", R"({"name": "Battlefield"})");
    Write("DataBanks/LevelsBank.json", R"({"items": [{"id": 1, "levelTemplate": "Templates/Battlefield",
        "botAvailableCards": [{"id": 11}]}]})");
    Write("Parameters/LevelsParameters.json", R"({"levels": [{"id": 1}]})");
    // No predefined matches are authored here, so the opponent comes from the arena, whose pool
    // holds just card 11.
    LoadProgress(3, {1, 1, 1, 1});
    Engine::Entity::Create("RoundController").Add<RoundController>();
    LevelController& first = Engine::Entity::Create("LevelController").Add<LevelController>();
    ASSERT_TRUE(first.LoadLevel());
    first.StartLevel();
    EXPECT_EQ(LevelController::PlayerLives, 3);
    EXPECT_EQ(LevelController::EnemyLives, 3);
    LevelController::PlayerLives = 2;  // the first round took a life
    // Card 12 is not in the arena's pool, so a deck built afresh by the second start could not
    // contain it and would be noticed.
    LevelController::EnemyCardsDeck.Set(Tarvolin::Meta::Cards::CardID(12), 7);
    std::vector<std::pair<int, int>> deck = Deck();

    LevelController& next = Engine::Entity::Create("LevelController").Add<LevelController>();  // the next round's load
    ASSERT_TRUE(next.LoadLevel());
    next.StartLevel();

    // A reset would put the player's lives back to 3, the authored count.
    EXPECT_EQ(LevelController::PlayerLives, 2);
    EXPECT_EQ(LevelController::EnemyLives, 3);
    EXPECT_EQ(Deck(), deck);
    int starts = 0;
    // Each comparison adds 0 or 1, which counts the records with exactly this message, one from
    // each start.
    for (const Engine::LogRecord& record : Logged()) starts += record.message == "level_0_start";
    EXPECT_EQ(starts, 2);
}
