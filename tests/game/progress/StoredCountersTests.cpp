/*
 * Loads saved documents with counters outside their normal range and checks what the game makes of
 * them. A negative counter reads as 0 and leaves a warning in the log. The last test also gives a
 * chest reward after loading, since the stored count decides which chest the player gets.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>

#include "game/progress/RewardExtensions.h"
#include "tests/game/progress/MetaProgressTest.h"
#include "tests/support/CaseName.h"

namespace Tarvolin::Testing {
namespace {

// `read` takes the document as an argument because the cases are built before one is loaded.
struct CounterCase {
    std::string name;
    std::string document;
    std::function<int(Progress::PlayerProgress&)> read;
};

class NegativeStoredCounter : public MetaProgressTest, public testing::WithParamInterface<CounterCase> {};

TEST_P(NegativeStoredCounter, ReadsAsZeroWithAWarning) {
    PlayerProgress& loaded = LoadFrom(GetParam().document);
    EXPECT_EQ(GetParam().read(loaded), 0);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Warning, {"below 0"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NegativeStoredCounter,
    testing::Values(CounterCase{"CollectedCards", R"({"collectedCardsCount":-4})",
                                [](Progress::PlayerProgress& p) { return p.CollectedCardsCount(); }},
                    CounterCase{"ChestsReceived", R"({"chestsData":{"chestsReceivedCount":-2}})",
                                [](Progress::PlayerProgress& p) { return p.ChestsData().ChestsReceivedCount(); }},
                    CounterCase{"Wins", R"({"winsCount":-1})",
                                [](Progress::PlayerProgress& p) { return p.WinsCount(); }}),
    ByName{});

TEST_F(MetaProgressTest, ANegativeChestsCountGetsTheFirstPredefinedChestAndACountPastThemTheRewardsOwn) {
    Write("Parameters/ChestsParameters.json", R"({"predefinedChests": [{"id": 3}]})");
    Rewards::Reward quick(Rewards::ERewardType::Chest, Meta::Chests::ChestID(Quick), 1);
    // The count of -2 is taken as 0, so the next chest is the first predefined one, 3, instead of
    // a place before the list.
    LoadFrom(R"({"chestsData":{"chestsReceivedCount":-2}})");
    Rewards::RewardExtensions::Receive(quick);
    ASSERT_EQ(Progress().ChestsData().ChestsStates().size(), 1u);
    EXPECT_EQ(Progress().ChestsData().ChestsStates()[0].ID, 3);
    // Seven chests received is past the single predefined one, so the reward's own chest is given.
    // Loading replaces the document, which is why the list holds one chest again.
    LoadFrom(R"({"chestsData":{"chestsReceivedCount":7}})");
    Rewards::RewardExtensions::Receive(quick);
    ASSERT_EQ(Progress().ChestsData().ChestsStates().size(), 1u);
    EXPECT_EQ(Progress().ChestsData().ChestsStates()[0].ID, Quick);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Warning, {"below 0"}));
}

}  // namespace
}  // namespace Tarvolin::Testing
