/*
 * Checks how building levels rise and how long they last. The levels are static, one per side,
 * while the upgrade call and its event belong to a Level object, so a level gained through one
 * object is still there for the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Entity.h"
#include "game/match/Level.h"
#include "tests/game/core/GameCoreTest.h"

using Tarvolin::Gameplay::EUnitTeam;
using Tarvolin::Gameplay::Level;

namespace {

class LevelTest : public Tarvolin::Testing::GameCoreTest {};

}  // namespace

TEST_F(LevelTest, UpgradeRaisesItsSideAfterTheLevelGrew) {
    struct Case {
        const char* name;
        EUnitTeam team;
        int playerLevel;
        int enemyLevel;
    };
    // Every team other than Player is the opponent's side.
    const Case cases[] = {{"Player", EUnitTeam::Player, 1, 0},
                          {"Enemy", EUnitTeam::Enemy, 0, 1},
                          {"Neutral", EUnitTeam::Neutral, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters are shared by all passes of the loop, so each case has to start from zero.
        Level::ClearProgress();
        Level& level = Engine::Entity::Create("Level").Add<Level>();
        std::vector<int> seen;  // the side's level as each listener call finds it
        auto listening = level.OnBuildingUpgrade.Add([&](EUnitTeam team) { seen.push_back(Level::GetBuildingLevel(team)); });

        level.UpgradeBuilding(c.team);

        EXPECT_EQ(Level::PlayerBuildingLevel, c.playerLevel);
        EXPECT_EQ(Level::EnemyBuildingLevel, c.enemyLevel);
        // One entry means the listener ran once, and its value of 1 means the level had already
        // been raised when it was called.
        EXPECT_EQ(seen, std::vector<int>{1});
    }
}

TEST_F(LevelTest, BuildingLevelsCarryOverANewLevelAndHaveNoUpperBound) {
    Level& first = Engine::Entity::Create("Level").Add<Level>();
    for (int i = 0; i < 4; ++i) first.UpgradeBuilding(EUnitTeam::Enemy);
    // The first object is destroyed at once, before its successor exists, so the four upgrades can
    // only have survived in the static counters.
    Engine::DestroyNow(&first.GetEntity());

    Level& next = Engine::Entity::Create("Level").Add<Level>();  // the next round's scene load
    EXPECT_EQ(Level::Instance(), &next);
    EXPECT_EQ(Level::GetBuildingLevel(EUnitTeam::Enemy), 4);
    EXPECT_EQ(Level::GetBuildingLevel(EUnitTeam::Player), 0);
}
