#include <gtest/gtest.h>

#include <set>

#include "engine/assets/Template.h"
#include "game/GameComponentTypes.h"
#include "game/core/Configs/LevelID.h"
#include "game/match/LevelConfig.h"
#include "game/match/LevelsParameters.h"
#include "tests/game/core/GameCoreTest.h"

using Tarvolin::Levels::LevelsBank;
using Tarvolin::Levels::LevelsParameters;

namespace {

class AuthoredArenasTest : public Tarvolin::Testing::GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        Tarvolin::GameComponentTypes::Register();
    }
};

}  // namespace

// Every arena in lobby order is an item of the bank whose battlefield loads; the bank holds no arena the lobby
// cannot reach. Values are the designers'; only their consistency is checked.
TEST_F(AuthoredArenasTest, EveryArenaInLobbyOrderIsInTheBankAndItsBattlefieldLoads) {
    const LevelsParameters* parameters = LevelsParameters::Instance();
    ASSERT_NE(parameters, nullptr);
    ASSERT_FALSE(parameters->Levels().empty());
    std::set<int> listed;
    for (const auto& id : parameters->Levels()) {
        SCOPED_TRACE(id.ID());
        EXPECT_TRUE(listed.insert(id.ID()).second) << "listed twice";
        const auto* level = id.Item();
        ASSERT_NE(level, nullptr);
        EXPECT_NE(level->LevelTemplate().Get(), nullptr) << level->LevelTemplate().Path();
        float difficulty = level->Difficulty();
        EXPECT_GT(difficulty, 0.f);
    }
    ASSERT_NE(LevelsBank::Instance(), nullptr);
    EXPECT_EQ(LevelsBank::Instance()->Items().size(), listed.size());
    EXPECT_FALSE(LoggedProblems());
}
