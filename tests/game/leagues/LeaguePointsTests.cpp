/*
 * Follows the player's points through the ladder: entering a league, winning and losing,
 * promotion, the place among the members and the drawing of members and opponents. Tests put the
 * player in a league with StartAt, or patch the parameters and start the leagues themselves, then
 * act through the manager and compare its state with the stored document. Points decide both the
 * league and the place, so most expected numbers follow from the fixture's ranges and its 10
 * points for a win and 5 for a defeat. Draws are random, so those tests check bounds rather than
 * exact values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/leagues/LeaguesConfig.h"
#include "tests/game/leagues/LeaguesTest.h"
#include "tests/support/CaseName.h"

namespace Tarvolin::Testing {
namespace {

using LeaguePointsTests = LeaguesTest;

// The comparison has to stay strict: std::is_sorted needs a strict ordering, and with >= two
// members level on points would count as out of order.
bool SortedHighestFirst(const std::vector<Leagues::LeagueMemberInfo>& members) {
    return std::is_sorted(members.begin(), members.end(),
                          [](const auto& a, const auto& b) { return a.Points > b.Points; });
}

TEST_F(LeaguePointsTests, ANewPlayerEntersTheFirstLeagueLastBehindMembersDrawnWithinItsRange) {
    PlayerProgress::Load();
    Global::InitializeLeagues();

    EXPECT_EQ(League().CurrentLeagueNumber(), 1);
    EXPECT_EQ(League().PlayerPoints(), 0);
    const auto& members = League().GetMembers();
    ASSERT_EQ(members.size(), 3u) << "four in the league, counting the player";
    EXPECT_TRUE(SortedHighestFirst(members));
    std::vector<std::string> names;
    for (const auto& member : members) {
        EXPECT_GE(member.Points, 0);
        EXPECT_LE(member.Points, 100);
        EXPECT_NE(member.AvatarIndex, 2) << "the tutorial bot's avatar";
        EXPECT_TRUE(member.AvatarIndex == 0 || member.AvatarIndex == 1);
        names.push_back(member.Name);
    }
    // std::unique only finds equal neighbours, so the names are sorted first; it returns the end
    // when nothing was repeated.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end()) << "names are drawn without repeats";
    // Three members and a player with 0 points give place 4 even if a member was drawn with 0,
    // because ties rank ahead of the player.
    EXPECT_EQ(League().GetPlayerPlace(), 4);
    EXPECT_EQ(League().LastPlayerPlace(), 4);
    EXPECT_EQ(nlohmann::json::parse(Stored())["leaguesData"]["currentLeague"], 1);
}

TEST_F(LeaguePointsTests, AStartedLeagueKeepsItsStoredMembers) {
    StartAt(2, 120, R"([{"Name":"Kept","Points":200,"AvatarIndex":1}])");
    // The second league has room for five members, yet the single stored one is neither replaced
    // nor topped up.
    ASSERT_EQ(League().GetMembers().size(), 1u);
    EXPECT_EQ(League().GetMembers()[0].Name, "Kept");
}

// One finished match: the league and points before it, its result, and the points and league
// expected both in memory and in the stored document.
struct MatchCase {
    std::string name;
    int league, points;
    bool victory;
    int expectedPoints, expectedLeague;
};

class LeagueMatchEnd : public LeaguesTest, public testing::WithParamInterface<MatchCase> {};

TEST_P(LeagueMatchEnd, MovesThePointsAndPromotesOnReachingTheUpperBound) {
    const MatchCase& row = GetParam();
    StartAt(row.league, row.points);
    League().CompleteLevel(row.victory);
    EXPECT_EQ(League().PlayerPoints(), row.expectedPoints);
    EXPECT_EQ(League().CurrentLeagueNumber(), row.expectedLeague);
    auto stored = nlohmann::json::parse(Stored())["leaguesData"];
    EXPECT_EQ(stored["playerPoints"], row.expectedPoints);
    EXPECT_EQ(stored["currentLeague"], row.expectedLeague);
}

// The upper bounds are 100, 250 and 350. From 90 a win gives exactly 100, which is enough to
// promote; from 95 it gives 105, and the extra 5 are kept. A defeat at 100 in league 2 gives 95,
// under that league's lower bound, but the league stays 2. A defeat at 3 stops at 0 instead of
// reaching -2.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeagueMatchEnd,
    testing::Values(MatchCase{"a win below the bound stays", 1, 50, true, 50 + LeaguesTest::WinPoints, 1},
                    MatchCase{"a win past the bound promotes with the points kept", 1, 95, true, 105, 2},
                    MatchCase{"a win onto the bound exactly promotes", 1, 90, true, 100, 2},
                    MatchCase{"a defeat takes the lose points", 2, 120, false, 120 - LeaguesTest::LosePoints, 2},
                    MatchCase{"a defeat below the lower bound never relegates", 2, 100, false, 95, 2},
                    MatchCase{"a defeat with fewer points than it takes leaves zero", 1, 3, false, 0, 1},
                    MatchCase{"a defeat at zero leaves zero", 1, 0, false, 0, 1},
                    MatchCase{"a win onto the top league's bound promotes nobody", 3, 340, true, 350, 3},
                    MatchCase{"a win past the top league's bound keeps gathering", 3, 400, true, 410, 3}),
    ByName{});

TEST_F(LeaguePointsTests, ADefeatAtZeroStoresNothing) {
    StartAt(1, 0);
    // The mark is set after the start-up, so a save made while loading does not count as one made
    // by the defeat.
    MarkStored();
    League().CompleteLevel(false);
    EXPECT_FALSE(SavedSinceMark());
}

TEST_F(LeaguePointsTests, APromotionDrawsTheNewLeaguesMembersAndShowsTheLeagueChangeOnce) {
    StartAt(1, 95, R"([{"Name":"Old","Points":60,"AvatarIndex":0}])");
    League().CompleteLevel(true);

    const auto& members = League().GetMembers();
    ASSERT_EQ(members.size(), 5u) << "the second league holds six, counting the player";
    EXPECT_TRUE(SortedHighestFirst(members));
    for (const auto& member : members) {
        EXPECT_NE(member.Name, "Old");
        EXPECT_GE(member.Points, 100);
        EXPECT_LE(member.Points, 250);
    }
    EXPECT_EQ(League().LastPlayerPlace(), League().GetPlayerPlace());
    // Asking consumes the pending league change, so the order of these two calls matters: the
    // second falls back to the leaderboard.
    EXPECT_EQ(League().ShowLeaderboardOrLeaguePromote(), LeaguesManager::EResultPopup::ChangeLeague);
    EXPECT_EQ(League().ShowLeaderboardOrLeaguePromote(), LeaguesManager::EResultPopup::Leaderboard);
}

TEST_F(LeaguePointsTests, TheLeaderboardMovesThePlayerFromTheLastShownPlace) {
    StartAt(1, 50, R"([{"Name":"A","Points":80,"AvatarIndex":0},{"Name":"B","Points":55,"AvatarIndex":0}])");
    League().CompleteLevel(true);  // 60 passes B
    // At 50 points both members are ahead, place 3; at 60 only A with 80 is, place 2. The first
    // call reports that move and makes 2 the last shown place, so the second reports no move.
    EXPECT_EQ(League().ShowLeaderboard(), (LeaguesManager::LeaderboardPlaces{3, 2}));
    EXPECT_EQ(League().ShowLeaderboard(), (LeaguesManager::LeaderboardPlaces{2, 2}));
}

// The members are JSON array text handed to StartAt; place counts from 1.
struct PlaceCase {
    std::string name;
    int playerPoints;
    std::string members;
    int place;
};

class LeaguePlayerPlace : public LeaguesTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(LeaguePlayerPlace, CountsEveryMemberWithAtLeastThePlayersPoints) {
    StartAt(2, GetParam().playerPoints, GetParam().members);
    EXPECT_EQ(League().GetPlayerPlace(), GetParam().place);
}

// Place is one more than the number of members with at least the player's points. At 100 all three
// count, giving 4; at 101 only A does, giving 2; at 121 none does, giving 1.
constexpr const char* TiedMembers =
    R"([{"Name":"A","Points":120},{"Name":"B","Points":100},{"Name":"C","Points":100}])";

INSTANTIATE_TEST_SUITE_P(Cases, LeaguePlayerPlace,
                         testing::Values(PlaceCase{"level with the last two stays behind them", 100, TiedMembers, 4},
                                         PlaceCase{"one point more passes both", 101, TiedMembers, 2},
                                         PlaceCase{"above everyone is first", 121, TiedMembers, 1},
                                         PlaceCase{"below everyone is last", 0, TiedMembers, 4},
                                         PlaceCase{"a league of the player alone", 0, "[]", 1}),
                         ByName{});

TEST_F(LeaguePointsTests, ALeagueOfThePlayerAloneHasNoMembers) {
    // membersNumber includes the player, so 1 leaves nobody to draw, and that must not log a
    // problem.
    WriteParameters({{"leagues", {{{"title", {{"id", "solo"}}}, {"membersNumber", 1}, {"promotionPoints", 100}}}}});
    PlayerProgress::Load();
    Global::InitializeLeagues();
    EXPECT_TRUE(League().GetMembers().empty());
    EXPECT_EQ(League().GetPlayerPlace(), 1);
    EXPECT_FALSE(LoggedProblems());
}

TEST_F(LeaguePointsTests, TheRangeCountsOnlyTheLeagueBelow) {
    std::vector<Leagues::LeaguePointsRange> ranges;
    for (int league : {1, 2, 3}) {
        StartAt(league, 0);
        ranges.push_back(League().GetCurrentLeaguePointsRange());
    }
    // The lower bound is the promotion points of the league directly below, not a running total,
    // and the upper bound adds the league's own. League 3 therefore runs from 150 to 150 + 200 =
    // 350 and overlaps league 2, which ends at 250.
    EXPECT_EQ(ranges, (std::vector<Leagues::LeaguePointsRange>{{0, 100}, {100, 250}, {150, 350}}));
}

TEST_F(LeaguePointsTests, AnOpponentIsDrawnFromTheLeagueBelowItsUpperBoundWithoutTheBotsAvatar) {
    StartAt(2, 0);
    for (int draw = 0; draw < 200; ++draw) {
        Leagues::MemberInfo opponent = League().GenerateOpponent();
        EXPECT_GE(opponent.Points, 100);
        // Strictly less, unlike the members, whose points may equal the upper bound.
        EXPECT_LT(opponent.Points, 250);
        // LeagueIndex counts from 0 while the league number counts from 1, so league 2 has index
        // 1.
        EXPECT_EQ(opponent.LeagueIndex, 1);
        EXPECT_TRUE(opponent.AvatarIndex == 0 || opponent.AvatarIndex == 1);
        const auto& pool = Parameters().NamesPool();
        EXPECT_NE(std::find(pool.begin(), pool.end(), opponent.Name), pool.end());
        EXPECT_EQ(League().CurrentOpponent(), opponent);
    }
}

TEST_F(LeaguePointsTests, InALeagueOneWideMembersMayReachTheBoundButTheOpponentNever) {
    // The range is 0 to 1, the narrowest that separates the two rules: members may have 0 or 1,
    // while an opponent, kept below the bound, can only have 0.
    WriteParameters({{"leagues", {{{"title", {{"id", "narrow"}}}, {"membersNumber", 7}, {"promotionPoints", 1}}}}});
    PlayerProgress::Load();
    Global::InitializeLeagues();
    for (const auto& member : League().GetMembers()) EXPECT_TRUE(member.Points == 0 || member.Points == 1);
    for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(League().GenerateOpponent().Points, 0);
}

TEST_F(LeaguePointsTests, TheBotsAvatarIsNeverDrawnWhereverItStandsInTheList) {
    // The bot moves to index 0 here, so code that merely dropped the last avatar would fail. Eight
    // places mean seven drawn members, as many as the pool has names.
    WriteParameters({{"avatars",
                      {{{"tutorialBot", true}, {"icon", "Sprites/Bot.svg"}}, {{"icon", "Sprites/A.svg"}},
                       {{"icon", "Sprites/B.svg"}}}},
                     {"leagues", {{{"title", {{"id", "big"}}}, {"membersNumber", 8}, {"promotionPoints", 100}}}}});
    PlayerProgress::Load();
    Global::InitializeLeagues();
    for (const auto& member : League().GetMembers()) EXPECT_NE(member.AvatarIndex, 0);
    for (int draw = 0; draw < 100; ++draw) EXPECT_NE(League().GenerateOpponent().AvatarIndex, 0);
}

}  // namespace
}  // namespace Tarvolin::Testing
