/*
 * Feeds the leagues bad authored data and out-of-range saved values, and expects play to go on
 * with a usable fallback. Faulty parameters and league numbers past the end must also leave an
 * error in the log. The parameterized test plays a long run of matches for each authoring fault,
 * while the others pin down a particular fallback. Parameters are written before the progress is
 * loaded and the leagues are initialized, since start-up already has to cope with them.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/leagues/LeaguesConfig.h"
#include "tests/game/leagues/LeaguesTest.h"
#include "tests/support/CaseName.h"

namespace Tarvolin::Testing {
namespace {

// The patch names only the keys that differ; the rest, such as the bot's name, comes from the
// fixture's own parameters.
struct BadParametersCase {
    std::string name;
    nlohmann::json patch;
    std::string logged;  // a fragment of the error that names the fault
};

class LeagueBadParameters : public LeaguesTest, public testing::WithParamInterface<BadParametersCase> {};

// Whatever is wrong with the authored league, a whole season still plays: start-up, matches won and lost through
// every promotion, opponents; the fault is logged.
TEST_P(LeagueBadParameters, PlaysOnAndLogsTheFault) {
    WriteParameters(GetParam().patch);
    PlayerProgress::Load();
    Global::InitializeLeagues();
    for (int match = 0; match < 60; ++match) {
        // Every third match is lost, starting with the first: 20 losses and 40 wins in all.
        // Opening with a loss tests the lower limit of the points while the player still has none.
        League().CompleteLevel(match % 3 != 0);
        (void)League().GenerateOpponent();
        (void)League().ShowLeaderboardOrLeaguePromote();
        EXPECT_GE(League().PlayerPoints(), 0);
    }
    (void)League().CurrentLeagueConfig();
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {GetParam().logged}));
}

using Json = nlohmann::json;

// Empty lists are spelled Json::array(), because empty braces would give null instead. In the case
// without a points range a sound second league follows the faulty one, so there is somewhere to be
// promoted to.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeagueBadParameters,
    testing::Values(
        BadParametersCase{"no leagues", {{"leagues", Json::array()}}, "no leagues"},
        BadParametersCase{"an empty name pool", {{"namesPool", Json::array()}}, "namesPool is empty"},
        BadParametersCase{"fewer names than members", {{"namesPool", {"Solo"}}}, "fewer than"},
        BadParametersCase{"only the bot's avatar", {{"avatars", {{{"tutorialBot", true}}}}}, "no avatar"},
        BadParametersCase{"no avatars", {{"avatars", Json::array()}}, "no avatar"},
        BadParametersCase{"a league without members",
                          {{"leagues", {{{"membersNumber", 0}, {"promotionPoints", 100}}}}},
                          "membersNumber 0"},
        BadParametersCase{"a league without a points range",
                          {{"leagues",
                            {{{"membersNumber", 3}, {"promotionPoints", 0}},
                             {{"membersNumber", 3}, {"promotionPoints", 50}}}}},
                          "promotionPoints 0"},
        BadParametersCase{"a league with a negative points range",
                          {{"leagues", {{{"membersNumber", 3}, {"promotionPoints", -40}}}}},
                          "promotionPoints -40"}),
    ByName{});

// Three members share the single name, so the pool starts over when it runs out. With no names at
// all, members and opponents alike take the bot's.
TEST_F(LeaguesTest, AShortNamePoolIsGoneThroughAgainAndAnEmptyOneLendsTheBotsName) {
    WriteParameters({{"namesPool", {"Solo"}}});
    PlayerProgress::Load();
    Global::InitializeLeagues();
    ASSERT_EQ(League().GetMembers().size(), 3u);
    for (const auto& member : League().GetMembers()) EXPECT_EQ(member.Name, "Solo");

    ReloadParameters({{"namesPool", Json::array()}});
    // Reloading the parameters leaves the present members as they are, so they are generated anew.
    League().GenerateMembers();
    for (const auto& member : League().GetMembers()) EXPECT_EQ(member.Name, "Robo");
    EXPECT_EQ(League().GenerateOpponent().Name, "Robo");
}

// The stored 7 is kept as it is and only read as the last of three leagues, so a win does not
// promote from it. The opponent's index counts from zero: 2 is the third league.
TEST_F(LeaguesTest, AStoredLeagueBeyondTheLadderReadsAsTheTopLeagueAndIsNeverPassed) {
    StartAt(7, 1000);
    EXPECT_EQ(League().CurrentLeagueConfig().Title().ID(), "third");
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"league number 7"}));
    League().CompleteLevel(true);
    EXPECT_EQ(League().CurrentLeagueNumber(), 7);
    EXPECT_EQ(League().GenerateOpponent().LeagueIndex, 2);
}

// Here the number itself is brought into range, unlike a stored one: after asking for 5 the player
// is in league 3, with that league's members.
TEST_F(LeaguesTest, EnteringALeaguePastTheLastEntersTheLast) {
    StartAt(1, 0);
    League().SetLeague(5);
    EXPECT_EQ(League().CurrentLeagueNumber(), 3);
    EXPECT_EQ(League().GetMembers().size(), 2u);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"league index 5"}));
}

TEST_F(LeaguesTest, AStoredLeagueBelowOneStartsTheLadderAgain) {
    StartAt(-2, 40);
    EXPECT_EQ(League().CurrentLeagueNumber(), 1);
    EXPECT_EQ(League().GetMembers().size(), 3u);
    EXPECT_EQ(League().PlayerPoints(), 40) << "the points are the player's, whatever the league";
}

// Starts 7 below the largest int, so adding the points of a win would overflow. League 3 is the
// last, which keeps promotion out of the result.
TEST_F(LeaguesTest, PointsStopAtTheLargestNumberInsteadOfWrappingAround) {
    StartAt(3, 2147483640);
    League().CompleteLevel(true);
    EXPECT_EQ(League().PlayerPoints(), 2147483647);
}

}  // namespace
}  // namespace Tarvolin::Testing
