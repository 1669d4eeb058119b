/*
 * Checks how arena points move with wins and defeats, when an arena's reward can be claimed, and
 * how completing one arena opens the next. Each test changes the progress document through the
 * manager or loads a stored document, then reads back the points, the claimed flag or the whole
 * document text. The helpers fetch the manager from the current progress on each call, so they
 * keep working after a test has loaded another document.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "game/progress/ArenasManager.h"
#include "tests/game/progress/MetaProgressTest.h"
#include "tests/support/CaseName.h"

namespace Tarvolin::Testing {
namespace {

using Arenas = Meta::Arenas::ArenasManager;

class ArenasManagerTests : public MetaProgressTest {
protected:
    static Arenas& Reached() { return Progress().ArenasData(); }
    static int Hard() { return Progress().CurrenciesData().GetAmount(Currencies::ECurrencyType::Hard); }
    static void Play(std::initializer_list<bool> victories) {
        for (bool victory : victories) Reached().ChangeCurrentArenaPoints(victory);
    }
};

// A win adds 30 and a defeat takes 20, so the run goes 30, 60, 40, 70, 100. The last win would
// reach 130 but stops at the target of 100.
TEST_F(ArenasManagerTests, PointsMoveWithWinsAndDefeatsWithinZeroAndTheTarget) {
    std::vector<int> points;
    for (bool victory : {true, true, false, true, true, true}) {
        Reached().ChangeCurrentArenaPoints(victory);
        points.push_back(Reached().GetArenaPoints(0));
    }
    EXPECT_EQ(points, (std::vector<int>{30, 60, 40, 70, 100, 100}));
    // Starting from 10, a defeat would give -10, so the result shows the floor at zero.
    LoadFrom(R"({"arenasManager":{"arenasProgression":[{"ArenaLevel":0,"ArenaPoints":10}]}})");
    Play({false});
    EXPECT_EQ(Reached().GetArenaPoints(0), 0);
}

// The fraction is points over target, as in 50 / 100 = 0.5. A target of 0 has no such quotient and
// must count as full and claimable.
struct BarCase {
    std::string name;
    int points, target;
    float fraction;
    bool claimable;
};

class ArenaBar : public ArenasManagerTests, public testing::WithParamInterface<BarCase> {};

TEST_P(ArenaBar, FillsWithThePointsAndCanBeClaimedWhenFull) {
    Write("DataBanks/LevelsBank.json",
          fmt::format(R"({{"items": [{{"id": 1, "pointsToComplete": {}}}]}})", GetParam().target));
    LoadFrom(fmt::format(R"({{"arenasManager":{{"arenasProgression":[{{"ArenaLevel":0,"ArenaPoints":{}}}]}}}})",
                         GetParam().points));
    EXPECT_FLOAT_EQ(Reached().GetPointsFraction(0), GetParam().fraction);
    EXPECT_EQ(Reached().CanClaimReward(0), GetParam().claimable);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArenaBar,
                         testing::Values(BarCase{"NoPoints", 0, 100, 0.f, false},
                                         BarCase{"HalfWay", 50, 100, 0.5f, false},
                                         BarCase{"AtTheTarget", 100, 100, 1.f, true},
                                         BarCase{"ATargetOfZeroIsAlreadyFull", 0, 0, 1.f, true}),
                         ByName{});

TEST_F(ArenasManagerTests, ClaimingGivesTheRewardsOnceCompletesTheArenaAndUnlocksTheNext) {
    std::vector<int> unlocked;
    auto listening = Reached().OnArenaUnlock.Add([&](int arena) { unlocked.push_back(arena); });
    // Four wins are worth 120 points, which the target cuts to the 100 that a claim needs.
    Play({true, true, true, true});
    ASSERT_TRUE(Reached().ClaimCompletionRewards(0));
    EXPECT_FALSE(Reached().ClaimCompletionRewards(0));
    EXPECT_EQ(Hard(), 10);
    EXPECT_EQ(Progress().CompletedLevelsCount(), 1);
    EXPECT_EQ(unlocked, std::vector<int>{1});
    EXPECT_EQ(Reached().GetArenaPoints(1), 0);
    EXPECT_FALSE(Reached().IsArenaAccessPurchased(1));
    // If this defeat still counted against arena 0, its points would drop to 80.
    Play({false});
    EXPECT_EQ(Reached().GetArenaPoints(0), 100) << "a completed arena keeps its points";

    // Loading the stored text again shows that the claimed flag and the 10 Hard were both saved,
    // so a restart cannot offer the reward a second time.
    PlayerProgress& reloaded = LoadFrom(Stored());
    EXPECT_TRUE(reloaded.ArenasData().IsArenaRewardsClaimed(0));
    EXPECT_EQ(reloaded.CurrenciesData().GetAmount(Currencies::ECurrencyType::Hard), 10);
}

TEST_F(ArenasManagerTests, AnArenaIsUnlockedOnceAndNothingPastTheLastLevel) {
    // The second call for arena 1 must not add a duplicate, and arena 2 lies past the last level,
    // so only arenas 0 and 1 remain listed.
    Reached().UnlockNextArena(1);
    Reached().UnlockNextArena(1);
    Reached().UnlockNextArena(2);
    EXPECT_EQ(Reached().ArenasProgression().size(), 2u);
    Reached().SetArenaAsCompleted(1);
    EXPECT_TRUE(Reached().IsArenaRewardsClaimed(1));
    EXPECT_EQ(Reached().ArenasProgression().size(), 2u);
}

TEST_F(ArenasManagerTests, CompletingAnArenaNotReachedIsLoggedAndChangesNothing) {
    // Comparing the whole document text catches a change in any field, not just in the arena list.
    std::string before = Progress().ToDocumentText();
    Reached().SetArenaAsCompleted(1);
    EXPECT_EQ(Progress().ToDocumentText(), before);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"not unlocked"}));
}

TEST_F(ArenasManagerTests, AStoredNegativeArenaNumberChangesNoPoints) {
    LoadFrom(R"({"levelNumber":-3})");
    std::string before = Progress().ToDocumentText();
    Play({true});
    EXPECT_EQ(Progress().ToDocumentText(), before);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"negative"}));
}

}  // namespace
}  // namespace Tarvolin::Testing
