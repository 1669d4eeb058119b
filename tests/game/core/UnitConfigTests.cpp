/*
 * Reads unit configs from small JSON texts and checks how lookups by level behave inside and
 * outside their arrays. The fixture's Read turns text into a UnitConfig, and the tests then look
 * at the returned value together with the log. A bad index still yields a usable result, and the
 * log is where the mistake shows.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Fields.h"
#include "engine/assets/JsonValue.h"
#include "game/core/Configs/UnitConfig.h"
#include "tests/game/core/GameCoreTest.h"

using Tarvolin::Gameplay::Units::UnitConfig;

namespace {
class UnitConfigTest : public Tarvolin::Testing::GameCoreTest {
protected:
    // A parse failure is recorded with EXPECT because ASSERT cannot be used in a function that
    // returns a value; the caller then gets a default config.
    static UnitConfig Read(std::string_view json) {
        UnitConfig config;
        std::string error;
        auto document = Engine::JsonValue::Parse(json, error);
        EXPECT_TRUE(document) << error;
        if (document) Engine::Fields::Read(*document, config);
        return config;
    }
};

constexpr std::string_view ArcherItem = R"({
    "id": 3, "name": "Archer",
    "cardUpgradeSprite": ["Sprites/Up0.svg", "Sprites/Up1.svg"],
    "levelValues": [{"health": 10, "damage": 1}, {"health": 20, "damage": 2}, {"health": 30, "damage": 3}]
})";
}  // namespace

TEST_F(UnitConfigTest, LevelValuesAreIndexedByCardLevel) {
    UnitConfig archer = Read(ArcherItem);
    // Levels count from zero, so three rows give a highest level of 2.
    EXPECT_EQ(archer.MaxLevel(), 2);
    EXPECT_FLOAT_EQ(archer.GetLevelValues(0).Health(), 10);
    EXPECT_FLOAT_EQ(archer.GetLevelValues(2).Damage(), 3);
    EXPECT_FALSE(LoggedProblems());
}

TEST_F(UnitConfigTest, ALevelOutsideTheTableLogsAndUsesTheNearestLevel) {
    UnitConfig archer = Read(ArcherItem);
    struct Case {
        int level;
        float health;
    } cases[] = {{3, 30}, {99, 30}, {-1, 10}};
    for (const Case& c : cases) {
        // Emptied for each case, so a message left by the previous level cannot satisfy the check
        // below.
        ClearLog();
        EXPECT_FLOAT_EQ(archer.GetLevelValues(c.level).Health(), c.health) << c.level;
        EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"Archer", "level " + std::to_string(c.level)})) << c.level;
    }
}

TEST_F(UnitConfigTest, AnEmptyLevelTableLogsAndGivesZeroes) {
    UnitConfig bare = Read(R"({"id": 4, "name": "Bare"})");
    // The highest level is the row count less one, which makes -1 the mark of an empty table.
    EXPECT_EQ(bare.MaxLevel(), -1);
    EXPECT_FLOAT_EQ(bare.GetLevelValues(0).Health(), 0);
    EXPECT_FLOAT_EQ(bare.GetLevelValues(0).Damage(), 0);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"Bare", "no levelValues"}));
}

TEST_F(UnitConfigTest, UpgradeSpriteOutsideItsArrayWarnsAndFallsBackToTheFirst) {
    UnitConfig archer = Read(ArcherItem);
    EXPECT_EQ(archer.GetCardUpgradeSprite(1).Path(), "Sprites/Up1.svg");
    EXPECT_FALSE(LoggedProblems());
    // Unlike level values, sprites do not use the nearest entry: index 2 of two sprites gives the
    // first, not the last.
    EXPECT_EQ(archer.GetCardUpgradeSprite(2).Path(), "Sprites/Up0.svg");
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Warning, {"Invalid upgrade level 2 for Archer. Returning default sprite."}));
    EXPECT_EQ(archer.GetCardUpgradeSprite(-1).Path(), "Sprites/Up0.svg");
}

TEST_F(UnitConfigTest, UpgradeSpriteOfAnEmptyArrayIsUnsetAndLogged) {
    UnitConfig bare = Read(R"({"id": 4, "name": "Bare"})");
    EXPECT_FALSE(bare.GetCardUpgradeSprite(0).IsSet());
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"Bare", "no cardUpgradeSprite"}));
}
