/*
 * Checks how the authored level data is read from JSON: the list of arenas, the predefined matches
 * with their multipliers, and the difficulty range of a single arena. The first test writes an
 * asset and goes through the shared instance, while others read a record straight from text or use
 * one with no data at all.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/assets/JsonValue.h"
#include "game/match/LevelConfig.h"
#include "game/match/LevelsParameters.h"
#include "tests/game/core/GameCoreTest.h"
#include "tests/game/core/TestAssets.h"

using Tarvolin::Levels::LevelConfig;
using Tarvolin::Levels::LevelsParameters;

namespace {

using LevelsParametersTest = Tarvolin::Testing::AuthoredAssetsTest;
using Tarvolin::Testing::ReadInto;

}  // namespace

TEST_F(LevelsParametersTest, ReadsArenasAndPredefinedMatchesNamedByPosition) {
    Write("Parameters/LevelsParameters.json", R"({
        "levels": [{"id": 3}, {"id": 1}],
        "predefinedMatches": [
            {"healthMultiplier": 0.5, "damageMultiplier": 0.75, "units": [{"id": 2}]},
            {}
        ]})");
    const LevelsParameters* parameters = LevelsParameters::Instance();
    ASSERT_NE(parameters, nullptr);
    ASSERT_EQ(parameters->Levels().size(), 2u);
    // The ids are authored as 3 and then 1, so this also shows that the list is not sorted.
    EXPECT_EQ(parameters->Levels()[0].ID(), 3);
    ASSERT_EQ(parameters->PredefinedMatches().size(), 2u);
    const auto& first = parameters->PredefinedMatches()[0];
    // Exact comparison works here because 0.5 and 0.75 have exact binary forms.
    EXPECT_EQ(first.HealthMultiplier(), 0.5f);
    EXPECT_EQ(first.DamageMultiplier(), 0.75f);
    ASSERT_EQ(first.Units().size(), 1u);
    EXPECT_EQ(first.Units()[0].ID(), 2);
    // The name comes from the position in the list, counted from 1, as the JSON gives none.
    EXPECT_EQ(first.MatchName(), "Match 1");
    const auto& second = parameters->PredefinedMatches()[1];
    EXPECT_EQ(second.HealthMultiplier(), 1) << "an absent multiplier leaves the opponent unscaled";
    EXPECT_EQ(second.MatchName(), "Match 2");
}

TEST_F(LevelsParametersTest, MultiplierOutsideItsRangeIsClampedWithAWarning) {
    LevelsParameters::MatchDifficultyParameters record;
    // Health of -2 is raised to the lower limit, 0, and the change is logged.
    ReadInto(record, R"({"healthMultiplier": -2, "damageMultiplier": 1})");
    EXPECT_EQ(record.HealthMultiplier(), 0);
    EXPECT_TRUE(LoggedProblems());
}

TEST_F(LevelsParametersTest, DifficultyIsDrawnWithinTheAuthoredRangeOnEveryRead) {
    struct Case {
        const char* range;
        float low;
        float high;
    };
    // The last range is written the wrong way round and must still draw between 0.8 and 1.4.
    const Case cases[] = {{"[1, 1]", 1, 1}, {"[0.8, 1.4]", 0.8f, 1.4f}, {"[1.4, 0.8]", 0.8f, 1.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        LevelConfig level;
        ReadInto(level, std::string(R"({"id": 1, "botsDifficultyRange": )") + c.range + "}");
        bool varied = false;
        float first = level.Difficulty();
        for (int i = 0; i < 50; ++i) {
            float drawn = level.Difficulty();
            EXPECT_GE(drawn, c.low);
            EXPECT_LE(drawn, c.high);
            // Remembers whether any of the 50 draws differed from the first. A range of one value
            // must not vary, while a wider one must vary at least once, which shows that the value
            // is drawn anew on each read.
            varied = varied || drawn != first;
        }
        EXPECT_EQ(varied, c.low != c.high);
    }
}

TEST_F(LevelsParametersTest, UnauthoredDifficultyRangeIsOne) {
    // Nothing is read into this config, so the result comes from its defaults.
    LevelConfig level;
    EXPECT_EQ(level.Difficulty(), 1);
}
